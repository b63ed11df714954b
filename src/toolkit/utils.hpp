#pragma once

#include "toolkit/utils/helpers.hpp"
#include "toolkit/utils/layout.hpp"
#include "toolkit/utils/rate_dialog.hpp"
#include "toolkit/utils/reporter.hpp"
#include "toolkit/utils/table_files.hpp"

namespace dovrana {

/// One name for several small services that share nothing.
class Utils : public Layout, public TableFiles, public Reporter, public RateDialog, public Helpers {
public:
    explicit Utils(Context& context)
        : Layout(context),
          TableFiles(context),
          Reporter(context),
          RateDialog(context),
          Helpers(context) {}
};

}  // namespace dovrana
