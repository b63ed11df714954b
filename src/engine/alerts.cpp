/*
 * Queues alerts and draws the front one as a card on a veil over the screen. show() wraps an alert
 * in a task that its owner adopts, and show_next() builds a view for the front question if it has
 * none. A button leads to answer(), which ends the task; on_end() then removes the view and moves
 * the queue on, and after that the listener hears the number. The activity indicator has a veil of
 * its own, outside the queue.
 */
#include "engine/alerts.hpp"

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"

namespace dovrana {
namespace {

constexpr float card_width = 272;
constexpr float padding = 18;
constexpr float gap = 8;
constexpr float inner_width = card_width - 2 * padding;
constexpr float button_height = 42;
constexpr Color ink = Color::rgb(42, 74, 90);
constexpr Color button_color = Color::rgb(47, 151, 232);
constexpr Color pressed_color = Color::rgb(31, 104, 174);

/// Dims the whole screen and keeps touches from the game. Its origin is the screen's centre.
Group& add_veil(Engine& engine) {
    const Rect screen = engine.screen.area();
    Group& veil = engine.stage.overlay.new_group(screen.center());
    veil.new_rect(screen.size(), colors::black.faded(0.5f));
    return veil;
}

Button& add_button(Group& card, const std::string& label, float width) {
    const Size size{width, button_height};
    auto& button = card.add<Button>();
    button.face.add<Rectangle>(size, button_color, 14.0f);
    button.pressed_face.add<Rectangle>(size, pressed_color, 14.0f);
    Text& text = button.new_text(label, {.font = system_font_bold, .size = 15});
    // A label too wide for its button shrinks: in a row of two, a button is 114 wide and leaves
    // 98, so a label of 140 is scaled by 0.7. The inner max keeps an empty label from dividing by
    // zero.
    text.set_scale(std::min(1.0f, (width - 2 * gap) / std::max(text.width, 1.0f)));
    return button;
}

/// Two buttons share a row; more stand one below the other. Answers the height that they take.
float add_buttons(Group& content, float top, const Alert& alert, const Alerts::Answered& answer) {
    const int columns = alert.buttons.size() == 2 ? 2 : 1;
    const Vec2 step{(inner_width + gap) / static_cast<float>(columns), button_height + gap};
    // The middle of the first button, with x = 0 in the middle of the card. Two columns make
    // step.x 122 and put the buttons at -61 and 61; one column makes it 244, and x is 0.
    const Vec2 first{(step.x - gap - inner_width) / 2, top + gap + button_height / 2};
    float rows = 0;
    for (int index = 0; const std::string& label : alert.buttons) {
        const int column = index % columns;
        if (column == 0) ++rows;
        Button& button = add_button(content, label, step.x - gap);
        button.move_to(first + Vec2{step.x * static_cast<float>(column), step.y * (rows - 1)});
        // The capture also counts index up, after the column was taken from it, so the buttons are
        // numbered from 1 and 0 is left for `dismissed`.
        button.released.connect(button, [answer, number = ++index] { answer(number); });
    }
    return rows * step.y;
}

/// Lays the card out from its top edge down, and then centres it.
void add_card(Group& veil, const Alert& alert, const Alerts::Answered& answer) {
    Group& card = veil.new_group();
    Group& content = card.new_group();
    float y = padding;
    const auto add_paragraph = [&](const std::string& words, std::string_view font, float size) {
        if (words.empty()) return;
        Text& text =
            content.new_text(words, {font, size, ink, inner_width, TextAlign::center}, {0, y});
        text.anchor.y = 0;
        y += text.height + gap;
    };
    add_paragraph(alert.title, system_font_bold, 18);
    add_paragraph(alert.message, system_font, 14);

    const float height = y + add_buttons(content, y, alert, answer) + padding;
    // The height is known only when everything is laid out, so the content moves up by half of it
    // now, and the background, added last, has to go to the back.
    content.y = -height / 2;
    card.add<Rectangle>(Size{card_width, height}, colors::white, 22.0f).to_back();

    // However long the message, the buttons stay within reach.
    const float scale = std::min(1.0f, (veil.engine().screen.area().height() - padding) / height);
    card.set_scale(0.9f * scale);
    card.tween(card, {.scale = scale}, 150ms, easing::out_back);
}

void add_spinner(Group& veil) {
    constexpr int dots = 10;
    Group& ring = veil.new_group();
    for (int dot = 1; dot <= dots; ++dot) {
        const float part = static_cast<float>(dot) / dots;
        ring.add<Circle>(3.5f, colors::white.faded(part)).move_to(direction(360 * part) * 18);
    }
    ring.every(90ms, forever, [&ring] { ring.rotation += 360.0f / dots; });
}

}  // namespace

struct Alerts::Question : Task {
    Alerts* alerts = nullptr;
    Alert alert;
    Answered answered;
    Handle<Group> view;

    void on_end() override {
        // A question that ends while it still waits its turn has no view.
        if (view) view->destroy();
        alerts->show_next();
    }
};

Alerts::Alerts(Engine& engine) : engine_(engine) {}

Alerts::~Alerts() = default;

TaskHandle Alerts::show(Owner& owner, Alert alert, Answered answered) {
    const auto question = questions_.emplace_back(std::make_shared<Question>());
    question->alerts = this;
    question->alert = std::move(alert);
    question->answered = std::move(answered);
    TaskHandle task = owner.adopt(question);
    show_next();
    return task;
}

const Alert* Alerts::open() const {
    return questions_.empty() ? nullptr : &questions_.front()->alert;
}

bool Alerts::answer(int button) {
    if (!open() || button < dismissed || button > std::ssize(open()->buttons)) return false;
    // A copy, because end() leads to show_next(), which drops the question from the queue while
    // its answer is still needed.
    const auto question = questions_.front();
    question->end();
    if (question->answered) {
        engine_.supervisor.guard("an alert's answer", [&] { question->answered(button); });
    }
    return true;
}

void Alerts::set_activity_indicator(bool shown) {
    if (indicator_) indicator_->destroy();
    if (!shown) return;
    Group& veil = add_veil(engine_);
    add_spinner(veil);
    // An alert that is already open stays in front, with its buttons in reach.
    veil.to_back();
    indicator_ = veil;
}

void Alerts::show_next() {
    // Sweeps the whole queue, since a waiting question may end before the front one does.
    std::erase_if(questions_, [](const auto& question) { return !question->running(); });
    if (questions_.empty() || questions_.front()->view) return;
    if (!engine_.stage.root.alive()) return;  // it is shutting down
    Group& veil = add_veil(engine_);
    questions_.front()->view = veil;
    add_card(veil, questions_.front()->alert, [this](int button) { answer(button); });
}

}  // namespace dovrana
