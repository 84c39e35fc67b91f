/*
 * Builds trees of in-memory records from registered templates and answers layout, visibility and
 * hit questions from them. instantiate() copies a template into linked Records and returns a
 * matching tree of MemoryItems, each a thin view that shares its Record. The backend keeps a flat
 * list of the live records, which serves hit tests, parent lookup and the live count. destroy()
 * marks a whole subtree dead before dropping it from that list; an item still held by a caller
 * keeps its record in memory, where the dead flag stops events and property writes.
 */
#include "engine/ui/MemoryUi.hpp"

#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {

struct MemoryUiBackend::Record {
    std::string name;
    std::vector<UiKind> kinds;
    std::map<std::string, UiValue, std::less<>> properties;
    bool visible = true;
    bool dead = false;
    float opacity = 1.0f;
    bool input = true;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    float rotation = 0.0f;
    double z = 0.0;
    // Weak, because the parent already owns its children; a strong link back would form a cycle
    // that is never freed.
    std::weak_ptr<Record> parent;
    std::vector<std::shared_ptr<Record>> children;
    UiItem::EventHandler handler;

    // Takes a double or an int, so a template may give 10 or 10.0. A missing property or another
    // type, bool included, reads as 0.
    float number(std::string_view key) const {
        auto it = properties.find(key);
        if (it == properties.end()) return 0.0f;
        if (auto* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
        if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
        return 0.0f;
    }
    // One hidden or dead ancestor is enough to hide the element, whatever its own flag says.
    bool shown() const {
        for (const Record* r = this; r; r = r->parent.lock().get())
            if (!r->visible || r->dead) return false;
        return true;
    }
};

namespace {

using Record = MemoryUiBackend::Record;

class MemoryItem final : public UiItem {
public:
    explicit MemoryItem(std::shared_ptr<Record> r) : r_(std::move(r)) {}

    Record& record() const { return *r_; }

    std::string name() const override { return r_->name; }
    std::vector<UiKind> kinds() const override { return r_->kinds; }
    void setVisible(bool v) override { r_->visible = v; }
    bool visible() const override { return r_->visible; }
    void setOpacity(float a) override { r_->opacity = a; }
    float opacity() const override { return r_->opacity; }
    void setInputEnabled(bool on) override { r_->input = on; }
    bool inputEnabled() const override { return r_->input; }
    void setOffset(glm::vec2 o) override { r_->offset = o; }
    glm::vec2 offset() const override { return r_->offset; }
    void setScale(glm::vec2 s) override { r_->scale = s; }
    glm::vec2 scale() const override { return r_->scale; }
    void setRotation(float d) override { r_->rotation = d; }
    float rotation() const override { return r_->rotation; }
    void setZ(double z) override { r_->z = z; }

    glm::vec4 rect() const override {
        // Layout y runs down but offsets run up, hence the minus: y 100 with an offset of 20 gives
        // 80.
        return {r_->number("x") + r_->offset.x, r_->number("y") - r_->offset.y, r_->number("width"),
                r_->number("height")};
    }
    // Sums places and offsets up the parent chain: x 10 inside a parent at x 40 gives 50. Scale
    // and rotation take no part.
    glm::vec4 windowRect() const override {
        glm::vec4 out = rect();
        for (auto p = r_->parent.lock(); p; p = p->parent.lock()) {
            out.x += p->number("x") + p->offset.x;
            out.y += p->number("y") - p->offset.y;
        }
        return out;
    }

    bool hasProperty(std::string_view n) const override { return r_->properties.contains(n); }
    void setProperty(std::string_view n, const UiValue& v) override {
        if (r_->dead) return;
        r_->properties.insert_or_assign(std::string(n), v);
    }
    UiValue property(std::string_view n) const override {
        auto it = r_->properties.find(n);
        return it == r_->properties.end() ? UiValue{} : it->second;
    }
    void invoke(std::string_view method, const std::vector<UiValue>& args) override {
        // Template animations end at once: nothing is drawn.
        if (method == "play" && !args.empty() && r_->handler && !r_->dead)
            r_->handler("animationEnded", args.front());
    }
    void setEventHandler(EventHandler handler) override { r_->handler = std::move(handler); }

    // The record joins the end of the new parent's children. A null parent leaves it at the top
    // level.
    void setParentItem(UiItem* parent) override {
        if (auto old = r_->parent.lock()) std::erase(old->children, r_);
        r_->parent.reset();
        if (auto* p = dynamic_cast<MemoryItem*>(parent)) {
            r_->parent = p->r_;
            p->r_->children.push_back(r_);
        }
    }
    void orderChildren(const std::vector<UiItem*>& order) override {
        std::vector<std::shared_ptr<Record>> sorted;
        for (UiItem* i : order)
            if (auto* m = dynamic_cast<MemoryItem*>(i)) sorted.push_back(m->r_);
        // Children not named in the order follow the named ones in their present order: A, B, C
        // ordered by {C} becomes C, A, B.
        for (auto& c : r_->children)
            if (std::find(sorted.begin(), sorted.end(), c) == sorted.end()) sorted.push_back(c);
        r_->children = std::move(sorted);
    }

private:
    std::shared_ptr<Record> r_;
};

// Reaches every descendant, so the sweep in destroy() removes the whole subtree; clearing the
// handler also releases what it captured.
void markDead(Record& r) {
    r.dead = true;
    r.handler = nullptr;
    for (auto& c : r.children) markDead(*c);
}

}  // namespace

void MemoryUiBackend::addTemplate(std::string path, MemoryTemplate root) {
    templates_.insert_or_assign(std::move(path), std::move(root));
}

bool MemoryUiBackend::hasTemplate(std::string_view path) const {
    return templates_.contains(std::string(path));
}

// Copies the template's values, so replacing a template later leaves trees already built as they
// are.
UiNode MemoryUiBackend::build(const MemoryTemplate& t, const std::shared_ptr<Record>& parent) {
    auto r = std::make_shared<Record>();
    r->name = t.name;
    r->kinds = t.kinds;
    r->properties = t.properties;
    r->visible = t.visible;
    r->parent = parent;
    if (parent) parent->children.push_back(r);
    alive_.push_back(r);
    UiNode node{std::make_unique<MemoryItem>(r), {}};
    for (const MemoryTemplate& c : t.children) node.children.push_back(build(c, r));
    return node;
}

std::optional<UiNode> MemoryUiBackend::instantiate(std::string_view path, UiItem* parent) {
    auto it = templates_.find(std::string(path));
    if (it == templates_.end()) {
        log::error("UI template {} does not exist", path);
        return std::nullopt;
    }
    std::shared_ptr<Record> parentRecord;
    if (auto* p = dynamic_cast<MemoryItem*>(parent)) {
        // record() gives only a reference, so the owning pointer is looked up here. A destroyed
        // parent is no longer listed, and the new tree then becomes top-level.
        for (auto& a : alive_)
            if (a.get() == &p->record()) parentRecord = a;
    }
    UiNode node = build(it->second, parentRecord);
    return node;
}

void MemoryUiBackend::destroy(UiItem& root) {
    auto* m = dynamic_cast<MemoryItem*>(&root);
    // A second destroy of the same element, or of one that went with its parent, does nothing.
    if (!m || m->record().dead) return;
    markDead(m->record());
    if (auto p = m->record().parent.lock()) {
        std::erase_if(p->children, [&](auto& c) { return c.get() == &m->record(); });
    }
    std::erase_if(alive_, [](auto& r) { return r->dead; });
}

bool MemoryUiBackend::hitsInteractive(glm::vec2 point) const {
    for (auto& r : alive_) {
        bool takesInput =
            std::find(r->kinds.begin(), r->kinds.end(), UiKind::Button) != r->kinds.end();
        if (!takesInput || !r->shown() || !r->input) continue;
        glm::vec4 w = MemoryItem(r).windowRect();
        // Left and top edges count, right and bottom do not: x 10 with width 100 takes 10 up to
        // but not including 110, so touching neighbours never share a point.
        if (point.x >= w.x && point.x < w.x + w.z && point.y >= w.y && point.y < w.y + w.w)
            return true;
    }
    return false;
}

void MemoryUiBackend::raise(UiItem& item, std::string_view event, const UiValue& arg) {
    auto* m = dynamic_cast<MemoryItem*>(&item);
    if (!m || m->record().dead || !m->record().handler) return;
    // A hidden or input-blocked element gets no taps, as on screen.
    bool tap = event == "clicked" || event == "pressed" || event == "released";
    if (tap && (!m->record().shown() || !m->record().input)) return;
    // Called through a copy, since the handler may destroy this element or set a new handler,
    // which would replace the function while it runs.
    auto handler = m->record().handler;
    handler(event, arg);
}

// Counts every element, not just roots: a template with two children adds 3, and destroying its
// root takes 3 away.
size_t MemoryUiBackend::liveCount() const { return alive_.size(); }

}  // namespace brv
