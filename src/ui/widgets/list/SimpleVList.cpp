/*
 * Keeps the list's child rows in step with a shared data provider. Setting a provider only raises
 * a flag; the late pass then recycles or destroys the old rows and builds new ones through
 * createRender, which prefers the pool to a fresh template. _builtRows marks how far into the
 * provider rows exist, so that long lists can be built in batches over several frames and inserts
 * know whether they must wait. After rows are added, marked headers and footers are moved back to
 * the ends.
 */
#include "ui/widgets/list/SimpleVList.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/list/ARender.hpp"
#include "ui/widgets/list/KeepRenderSibling.hpp"

namespace brv {

namespace {

bool isActiveRow(const GameObject& o) { return o.activeSelf() && o.getComponent<ARender>(); }

glm::vec4 layoutRect(const GameObject* o) {
    auto* element = o ? o->getComponent<UiElement>() : nullptr;
    return element ? element->item().rect() : glm::vec4(0.0f);
}

}  // namespace

void SimpleVList::awake() {
    // Runs before onInit, so rows that an override of onInit creates are not swept away with the
    // samples.
    if (clearRendersWhenCreated)
        for (GameObject* row : rowChildren()) engine().destroy(row);
    onInit();
}

void SimpleVList::onDestroy() { _reuseRenderList.clear(); }

void SimpleVList::setDataProvider(std::shared_ptr<DataProvider> provider) {
    _dataProvider = std::move(provider);
    _needRefreshView = true;
}

void SimpleVList::lateUpdate() {
    if (_needRefreshView) {
        refreshView();
        _needRefreshView = false;
        // Leaving here keeps the rebuild's frame to one batch; the next batch comes a frame later.
        return;
    }
    if (rowsPerFrame > 0 && _builtRows < providerSize()) buildRows(rowsPerFrame);
}

std::vector<GameObject*> SimpleVList::rowChildren() const {
    std::vector<GameObject*> rows;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().child(i);
        if (!c->destroying() && c->getComponent<ARender>()) rows.push_back(c);
    }
    return rows;
}

void SimpleVList::refreshView() {
    _selectedRender.reset();
    for (GameObject* row : rowChildren()) {
        if (reuseRenders) {
            recycleRender(row);
        } else {
            engine().destroy(row);
        }
    }
    _builtRows = 0;
    buildRows(rowsPerFrame > 0 ? rowsPerFrame : providerSize());
}

// Continues from _builtRows: with 10 elements and rowsPerFrame 4, successive calls build elements
// 0-3, 4-7 and 8-9. The mark moves before any row is made, and an element whose row fails to
// instantiate still counts as built, so it is not tried again each frame.
void SimpleVList::buildRows(size_t count) {
    size_t first = _builtRows;
    size_t end = std::min(providerSize(), first + count);
    // Copied: a row's data hook may change the provider.
    DataProvider items;
    if (end > first)
        items.assign(_dataProvider->begin() + static_cast<std::ptrdiff_t>(first),
                     _dataProvider->begin() + static_cast<std::ptrdiff_t>(end));
    _builtRows = std::max(_builtRows, end);
    for (size_t i = 0; i < items.size(); ++i) {
        int order = static_cast<int>(first + i);
        GameObject* row = createRender(items[i], order);
        if (!row) continue;
        // Set again because createRender is virtual and an override may not set it.
        if (auto* r = row->getComponent<ARender>()) r->renderOrder = order;
        // Pooled rows still sit at their old child positions and come back last in, first out: A,
        // B, C are reused as C, B, A. Moving each to the end restores the provider's order.
        row->setAsLastSibling();
    }
    adjustSibling();
}

const RenderTemplate& SimpleVList::getRenderTemplate(const std::any&) { return renderTemplate; }

GameObject* SimpleVList::createRender(const std::any& pData, int nIndex) {
    GameObject* row = getReuseRender();
    if (!row) {
        // Asked for new rows only; a pooled row keeps the template it was made from, whatever
        // pData holds.
        const RenderTemplate& tpl = getRenderTemplate(pData);
        row = UiElement::instantiate(tpl.path, &gameObject());
        if (!row) return nullptr;  // the UI has logged why
        if (tpl.attach) tpl.attach(*row);
    }
    if (auto* r = row->getComponent<ARender>()) {
        r->renderOrder = nIndex;
        r->setData(pData);
    }
    return row;
}

void SimpleVList::recycleRender(GameObject* render) {
    auto* r = render->getComponent<ARender>();
    if (!r || !r->enabled()) return;
    render->setActive(false);
    // rowChildren also returns rows that are already hidden, so a rebuild can meet a pooled row
    // again. A second entry would hand the same row to two elements.
    bool pooled = std::any_of(_reuseRenderList.begin(), _reuseRenderList.end(),
                              [&](const Handle<GameObject>& h) { return h.get() == render; });
    if (!pooled) _reuseRenderList.emplace_back(render);
}

GameObject* SimpleVList::getReuseRender() {
    if (_reuseRenderList.empty()) return nullptr;
    GameObject* row = _reuseRenderList.back().get();
    _reuseRenderList.pop_back();
    // A pooled row may have been destroyed meanwhile. Its entry is dropped and null makes
    // createRender instantiate a new row.
    if (!row || row->destroying() || !row->getComponent<ARender>()) return nullptr;
    row->setActive(true);
    return row;
}

void SimpleVList::adjustSibling() {
    size_t count = gameObject().childCount();
    for (size_t i = 0; i < count; ++i) {
        GameObject* c = gameObject().child(i);
        auto* keep = c->getComponent<KeepRenderSibling>();
        if (!keep) continue;
        if (keep->keepInFirst) {
            c->setAsFirstSibling();
        } else {
            c->setAsLastSibling();
        }
    }
}

void SimpleVList::refreshSelectedRender(GameObject* render) {
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().child(i);
        // Hidden pool rows get neither call; each other active row gets onDisSelect, even if it
        // was not selected before.
        if (!isActiveRow(*c)) continue;
        auto* r = c->getComponent<ARender>();
        if (c == render) {
            r->onSelect();
            _selectedRender = c;
        } else {
            r->onDisSelect();
        }
    }
    if (onSelectRenderHandler) onSelectRenderHandler(_selectedRender.get());
}

int SimpleVList::getRenderNum() const {
    int n = 0;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
        if (isActiveRow(*gameObject().child(i))) ++n;
    return n;
}

GameObject* SimpleVList::getRender(int dex) const {
    // dex is a child position, not a row number, and a negative one counts as 0. With children
    // header, hidden row, A, B, the positions 0 to 2 all give A and 3 gives B.
    for (size_t i = static_cast<size_t>(std::max(dex, 0)); i < gameObject().childCount(); ++i)
        if (isActiveRow(*gameObject().child(i))) return gameObject().child(i);
    return nullptr;
}

glm::vec2 SimpleVList::getRenderSize() const {
    for (ARender* r : gameObject().getComponentsInChildren<ARender>()) {
        glm::vec4 rect = layoutRect(&r->gameObject());
        return {rect.z, rect.w};
    }
    return {0.0f, 0.0f};
}

glm::vec2 SimpleVList::getRenderSize(int dex) const {
    glm::vec4 rect = layoutRect(getRender(dex));
    return {rect.z, rect.w};
}

glm::vec2 SimpleVList::getRenderPos(int dex) const {
    glm::vec4 rect = layoutRect(getRender(dex));
    return {rect.x, rect.y};
}

DataProvider& SimpleVList::ensureProvider() {
    if (!_dataProvider) _dataProvider = std::make_shared<DataProvider>();
    return *_dataProvider;
}

void SimpleVList::addData(std::any data, bool insertToLast) {
    DataProvider one{std::move(data)};
    if (insertToLast) {
        insertLast(one);
    } else {
        insertFirst(one);
    }
}

void SimpleVList::insertLast(const DataProvider& arr) {
    DataProvider& provider = ensureProvider();
    // Must be read before the insert, which itself makes the provider longer than _builtRows. With
    // 4 of 10 rows built, adding 2 elements makes no row now; the later batches reach them in
    // order.
    bool waiting = _builtRows < provider.size();  // rows still to come: these queue behind them
    provider.insert(provider.end(), arr.begin(), arr.end());
    if (waiting || _needRefreshView) return;
    for (const std::any& element : arr)
        if (GameObject* row = createRender(element, 0)) row->setAsLastSibling();
    _builtRows = provider.size();
    adjustSibling();
}

void SimpleVList::insertFirst(const DataProvider& arr) {
    DataProvider& provider = ensureProvider();
    provider.insert(provider.begin(), arr.begin(), arr.end());
    // A pending rebuild will make these rows too, so making them here would be wasted work.
    if (_needRefreshView) return;
    for (size_t i = 0; i < arr.size(); ++i)
        if (GameObject* row = createRender(arr[i], 0)) row->setSiblingIndex(static_cast<int>(i));
    // The new rows stand before the built ones, so the mark shifts with them: 4 of 10 built plus 2
    // in front gives 6 of 12, and the next batch starts at the same element as before.
    _builtRows += arr.size();
    adjustSibling();
}

}  // namespace brv
