/*
 * Joins the toolkit's helper services into one class by inheritance, so that callers reach them
 * all through a single object built from the context.
 */
#pragma once

#include "toolkit/debug/dumps.hpp"
#include "toolkit/debug/layout_tools.hpp"
#include "toolkit/debug/memory_monitor.hpp"
#include "toolkit/utils/helpers.hpp"
#include "toolkit/utils/layout.hpp"
#include "toolkit/utils/placeholders.hpp"
#include "toolkit/utils/rate_dialog.hpp"
#include "toolkit/utils/reporter.hpp"
#include "toolkit/utils/table_files.hpp"

namespace dovrana {

/// One name for several small services that share nothing.
class Utils : public Layout,
              public TableFiles,
              public Reporter,
              public RateDialog,
              public Helpers,
              public Placeholders,
              public LayoutTools,
              public MemoryMonitor,
              public Dumps {
public:
    // Bases are built in the order of the class's list, whatever the order here. A member name
    // that two of them share would be ambiguous when called through `Utils`.
    explicit Utils(Context& context)
        : Layout(context),
          TableFiles(context),
          Reporter(context),
          RateDialog(context),
          Helpers(context),
          Placeholders(context),
          LayoutTools(context),
          MemoryMonitor(context),
          Dumps(context) {}
};

}  // namespace dovrana
