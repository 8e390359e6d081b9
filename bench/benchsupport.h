#pragma once

#include "app/core/utils/uicontext.h"

#include <QList>

#include <algorithm>

namespace benchsupport {

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A screen that is gone: the flows run without showing anything.
class QuietContext final : public kavrin::app::UiContext
{
public:
    bool isMounted() const override { return false; }
    void showSnackBar(const QString &) override { }
    void replaceWith(Page) override { }
};

} // namespace benchsupport
