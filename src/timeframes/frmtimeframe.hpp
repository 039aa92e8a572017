#pragma once

#include "shell/navigator.hpp"
#include "shell/qtplaceholder.hpp"
#include "shell/services.hpp"

namespace ostrel {

class frmTimeframe : public PlaceholderScreen {
public:
    frmTimeframe(Services&, Navigator&, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("frmTimeframe"), QStringLiteral("TIMEFRAME"), parent) {}
};

} // namespace ostrel
