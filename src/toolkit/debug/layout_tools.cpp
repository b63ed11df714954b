#include "toolkit/debug/layout_tools.hpp"

#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dovrana {
namespace {

constexpr std::size_t most_grid_lines = 100;  // each way
constexpr TextStyle grid_label_style{system_font_bold, 6, colors::red};
constexpr Size safe_size{480, 320};
constexpr TextStyle readout_style{system_font_bold, 12, colors::red};
constexpr float readout_margin = 4;

/// The multiples of `step` in a range, so that one of them is 0 on any screen.
std::vector<float> grid_marks(float from, float to, float step) {
    std::vector<float> marks;
    if (!(step > 0)) return marks;
    const float first = std::ceil(from / step);
    while (marks.size() < most_grid_lines) {
        const float mark = (first + static_cast<float>(marks.size())) * step;
        if (mark > to) break;
        marks.push_back(mark);
    }
    return marks;
}

void add_grid_line(Group& grid, Vec2 from, Vec2 to, float mark, float content_length) {
    const bool landmark = mark == 0 || mark == content_length / 2 || mark == content_length;
    grid.add<Line>(std::vector{from, to}, landmark ? colors::red : colors::white).alpha = 0.5f;
    grid.new_text(format_number(mark), grid_label_style, from + Vec2{1, 0}).anchor = {};
}

std::string list_of(const Helpers::Outline& outline) {
    std::string list;
    for (const float number : outline) list += (list.empty() ? "" : ", ") + format_number(number);
    return list;
}

}  // namespace

Node& LayoutTools::grid(float dx, float dy) {
    const Rect& screen = context_.visible_area;
    Group& lines = context_.engine().stage.root.new_group();
    for (const float x : grid_marks(screen.left, screen.right, dx)) {
        add_grid_line(lines, {x, screen.top}, {x, screen.bottom}, x, Screen::content.width);
    }
    for (const float y : grid_marks(screen.top, screen.bottom, dy)) {
        add_grid_line(lines, {screen.left, y}, {screen.right, y}, y, Screen::content.height);
    }
    return lines;
}

Node& LayoutTools::safe_frame() {
    Shape& frame = context_.engine().stage.root.new_rect(safe_size, colors::clear, content_center);
    frame.stroke_width = 1;
    frame.stroke_color = colors::blue;
    return frame;
}

void LayoutTools::show_coords(Node& object, float dx, float dy, const std::string& id) {
    if (!context_.tovaro_settings.debug) return;
    const auto shown = [&object, dx, dy] { return object.position() + Vec2{dx, dy}; };
    const auto finger = [&object](const Touch& touch) {
        return object.parent() ? object.parent()->to_local(touch.position) : touch.position;
    };
    const auto hold = std::make_shared<Vec2>();  // from the finger to the object

    const auto pick_up = [=, &object](const Touch& touch) {
        *hold = object.position() - finger(touch);
    };
    const auto drag = [=, this, &object](const Touch& touch) {
        object.move_to(finger(touch) + *hold);
        show_readout(id, shown());
    };
    const auto drop = [=, this](const Touch& touch) {
        drag(touch);
        context_.system().print("coords: x = " + format_number(shown().x) +
                                ", y = " + format_number(shown().y));
    };
    object.on_grab(object, {.began = pick_up, .moved = drag, .released = drop});
    show_readout(id, shown());
}

void LayoutTools::show_readout(const std::string& id, Vec2 position) {
    if (readout_) readout_->destroy();
    readout_ = context_.engine().stage.root.new_group(
        {context_.visible_area.right - readout_margin, center_y});
    float y = 0;
    for (const std::string& line :
         {"id: " + id, "x: " + format_number(position.x), "y: " + format_number(position.y)}) {
        Text& text = readout_->new_text(line, readout_style, {0, y});
        set_reference_point(text, ReferencePoint::top_right);
        y += text.height;
    }
}

Node& LayoutTools::create_polygon(const PolygonPicker& params) {
    Stage& stage = context_.engine().stage;
    Group& parent = params.group ? *params.group : stage.root;
    Line& line = parent.add<Line>(std::vector<Vec2>{}, params.color);
    stage.touched.connect(line, [this, &line, params](const Touch& touch) {
        if (touch.phase != TouchPhase::ended) return;
        line.points.push_back(line.to_local(touch.position));
        const Helpers::Outline outline = Helpers::polygon2outline(line.points);
        if (params.terminal) context_.system().print(list_of(outline));
        if (params.filename.empty()) return;
        const std::string file = params.filename + ".json";
        if (!context_.utils.saveTable(outline, file)) {
            context_.system().print_error("cannot save " + file);
        }
    });
    return line;
}

}  // namespace dovrana
