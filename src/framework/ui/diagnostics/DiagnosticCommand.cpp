/*
 * Copies the diagnostic lines declared on a class and runs them alongside the command. OnStart
 * fills _diagnostics, OnUpdate refreshes the lines, and the engine's frameEnded signal drives
 * OnGUI, which lays them out and passes them to _labels. OnReleaseResources drops that connection
 * and releases the lines and labels.
 */
#include "framework/ui/diagnostics/DiagnosticCommand.hpp"

#include <typeindex>

#include "engine/ui/UiBackend.hpp"

namespace brv {
namespace {

// The class named by the first argument: a class value or an object of the class.
const ClassInfo& classOf(const CommandArgs& args) {
    if (args.empty()) throw FrameworkError("diagnostics need the class that declares the lines");
    // The cast matches only the exact stored type, so an object must be passed as a Component*,
    // not as a pointer to its own class.
    if (auto* type = std::any_cast<ClassRef>(&args.front()); type && *type) return **type;
    if (auto* object = std::any_cast<Component*>(&args.front()); object && *object)
        if (auto* type = ClassInfo::find(std::type_index(typeid(**object)))) return *type;
    throw FrameworkError("diagnostics: the first argument names no known class");
}

}  // namespace

void DiagnosticCommand::OnStart(const CommandArgs& args) {
    StateCommand::OnStart(args);
    for (auto& a : classOf(args).attributes())
        if (auto* line = dynamic_cast<const DiagnosticAttribute*>(a.get()))
            _diagnostics.push_back(line->Clone());
    _containsDiagnostics = !_diagnostics.empty();
    for (auto& line : _diagnostics) line->OnStart(engine());
    if (_containsDiagnostics) _overlayPass = engine().frameEnded.connect(this, [this] { OnGUI(); });
}

void DiagnosticCommand::OnUpdate() {
    for (auto& line : _diagnostics) line->OnUpdate(engine());
}

std::vector<OverlayLabel> DiagnosticCommand::Layout(float screenWidth) const {
    std::vector<OverlayLabel> out;
    auto n = static_cast<float>(_diagnostics.size());
    for (size_t i = 0; i < _diagnostics.size(); ++i) {
        const DiagnosticAttribute& line = *_diagnostics[i];
        std::string text = line.Text();
        float w = line.Style.fixedWidth * static_cast<float>(text.size());
        // The top margin grows with the number of lines: two lines sit at 20 and 40. A
        // six-character text at width 11 is 66 wide and starts at x 934 on a 1000-point screen.
        float y = 10.0f * n + kLineHeight * static_cast<float>(i);
        out.push_back({{screenWidth - w, y, w, kLineHeight}, std::move(text), line.Style});
    }
    return out;
}

void DiagnosticCommand::OnGUI() {
    if (!_containsDiagnostics || !IsRunning()) return;
    _labels.Draw(Layout(engine().ui().layoutSize().x));
}

void DiagnosticCommand::OnReleaseResources() {
    StateCommand::OnReleaseResources();
    engine().frameEnded.disconnect(_overlayPass);
    for (auto& line : _diagnostics) line->OnRelease();
    _labels.Clear();
}

}  // namespace brv
