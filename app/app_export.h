/*
 * Makes a marked class exported while the library itself is built, imported elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(KAVRIN_APP_LIBRARY)
#define KAVRIN_APP_EXPORT Q_DECL_EXPORT
#else
#define KAVRIN_APP_EXPORT Q_DECL_IMPORT
#endif
