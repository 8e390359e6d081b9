/*
 * Exports the engine's symbols while building the library and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(KAVRIN_ENGINE_LIBRARY)
#define KAVRIN_ENGINE_EXPORT Q_DECL_EXPORT
#else
#define KAVRIN_ENGINE_EXPORT Q_DECL_IMPORT
#endif
