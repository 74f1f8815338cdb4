/*
 * Records what the enabled GUI behaviours draw into one shared command list that callers read
 * afterwards. Enabling a behaviour registers it with a late-update hook; a pass empties the list,
 * then calls OnGUI on the members in turn. Window, Label and DragWindow share the index of the
 * open window, which ties a label or a drag request to the window around it.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/PhaseMembers.h"

namespace Engine {

namespace {

std::vector<ImmediateGui::Command>& Recorded() {
    static std::vector<ImmediateGui::Command> commands;
    return commands;
}

// The window whose content is being drawn (its index in the commands), or -1.
int& OpenWindow() {
    static int open = -1;
    return open;
}

void StepGui() {
    ImmediateGui::RunPass();
}

PhaseMembers<GuiBehaviour>& GuiBehaviours() {
    static PhaseMembers<GuiBehaviour> behaviours(FramePhase::LateUpdate, &StepGui);
    return behaviours;
}

} // namespace

Rect ImmediateGui::Window(int id, Rect rect, const std::function<void(int)>& content,
                          std::string_view title) {
    Command window{Command::Kind::Window, id, rect, std::string(title), color, {}, false};
    Recorded().push_back(std::move(window));
    // Remembering the outer window lets one drawn inside another's content hand back to it, so
    // later labels belong to the outer window again.
    const int outer = OpenWindow();
    // An index, not a reference: commands added by the content may reallocate the list.
    OpenWindow() = static_cast<int>(Recorded().size()) - 1;
    if (content) content(id);
    OpenWindow() = outer;
    return rect;
}

void ImmediateGui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    const int window = OpenWindow();
    const int windowId = window >= 0 ? Recorded()[static_cast<std::size_t>(window)].windowId : -1;
    Recorded().push_back({Command::Kind::Label, windowId, rect, std::string(text), color, style, false});
}

void ImmediateGui::DragWindow(Rect) {
    if (OpenWindow() >= 0) Recorded()[static_cast<std::size_t>(OpenWindow())].draggable = true;
}

const std::vector<ImmediateGui::Command>& ImmediateGui::Commands() {
    return Recorded();
}

void ImmediateGui::RunPass() {
    Recorded().clear();
    color = Color::white();
    OpenWindow() = -1;
    // Over a copy: an OnGUI may enable or disable GUI behaviours.
    const std::vector<GuiBehaviour*> members = GuiBehaviours().members();
    for (GuiBehaviour* behaviour : members)
        behaviour->OnGUI();
}

void GuiBehaviour::OnEnable() {
    GuiBehaviours().Add(this);
}

void GuiBehaviour::OnDisable() {
    GuiBehaviours().Remove(this);
    // With no members left, the last pass's commands are dropped, so Commands() does not go on
    // reporting a closed overlay.
    if (GuiBehaviours().members().empty()) Recorded().clear();
}

} // namespace Engine
