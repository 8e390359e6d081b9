/*
 * Exports marked classes while the printing library is built, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(KAVRIN_PRINTING_LIBRARY)
#define KAVRIN_PRINTING_EXPORT Q_DECL_EXPORT
#else
#define KAVRIN_PRINTING_EXPORT Q_DECL_IMPORT
#endif
