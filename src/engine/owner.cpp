/*
 * Ends tasks together with their owner. Finished handles are swept out only when the list would
 * have to grow.
 */
#include "engine/owner.hpp"

#include <utility>

namespace dovrana {

TaskHandle Owner::adopt(const std::shared_ptr<Task>& task) {
    if (!alive()) {
        task->end();
        return {};
    }
    if (tasks_.size() == tasks_.capacity()) {
        std::erase_if(tasks_, [](const TaskHandle& known) { return !known.running(); });
    }
    return tasks_.emplace_back(task);
}

void Owner::retire() {
    life_.reset();
    // The list is emptied before the loop, so a nested `retire` finds nothing to cancel twice.
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.cancel();
}

}  // namespace dovrana
