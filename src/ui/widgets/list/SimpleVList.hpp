#pragma once
// The list of every screen: a component on the content object of a scroll view whose children
// are rows. The screen hands it a data provider; in the late pass of the frame the list rebuilds
// one row per element (reusing hidden rows from its pool), gives each its data and index, and
// keeps marked headers and footers in place. Rows may tell it which of them is selected.

#include <any>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"

namespace brv {

class ARender;

// What one row is made from: a template path, and the row component the template is given.
struct RenderTemplate {
    std::string path;
    std::function<void(GameObject&)> attach;

    template <class Row>
    static RenderTemplate of(std::string path, std::function<void(Row&)> setUp = {}) {
        return {std::move(path), [setUp](GameObject& row) {
                    Row* render = row.addComponent<Row>();
                    if (setUp) setUp(*render);
                }};
    }
};

class SimpleVList : public Component {
public:
    RenderTemplate renderTemplate;
    // On rebuild, hide old rows and keep them for reuse instead of destroying them.
    bool reuseRenders = true;
    // At creation, destroy the sample rows left in the template.
    bool clearRendersWhenCreated = true;
    // Rows a rebuild makes in its own frame; the rest follow as many a frame, in order (0: all
    // at once). For long lists whose lower rows show only later (below the fold, or fading
    // in), so that the screen's first frame does not wait for rows nobody sees yet.
    size_t rowsPerFrame = 0;
    // Called after every selection with the selected row (null for none).
    std::function<void(GameObject*)> onSelectRenderHandler;

    const std::shared_ptr<DataProvider>& dataProvider() const { return _dataProvider; }
    // Rows are rebuilt in the late pass of this frame, once however often this is called.
    void setDataProvider(std::shared_ptr<DataProvider> provider);
    bool needRefreshView() const { return _needRefreshView; }
    void setNeedRefreshView(bool on) { _needRefreshView = on; }

    void refreshSelectedRender(GameObject* render);
    GameObject* getSelectedRender() const { return _selectedRender.get(); }
    int getRenderNum() const;
    // The first active row at child position dex or later; null when there is none.
    GameObject* getRender(int dex) const;
    // Layout size of the first active row among the descendants; (0, 0) for none.
    glm::vec2 getRenderSize() const;
    glm::vec2 getRenderSize(int dex) const;
    // Layout place (x, y within the list) of getRender(dex); (0, 0) for none.
    glm::vec2 getRenderPos(int dex) const;

    void addData(std::any data, bool insertToLast);
    // Add rows without a rebuild; the new rows get order 0, shown rows keep theirs.
    void insertLast(const DataProvider& arr);
    void insertFirst(const DataProvider& arr);

    // Rebuilds at once (normally run by the late pass): every row, or the first rowsPerFrame.
    void refreshView();

    // Rows hidden for reuse, oldest first.
    size_t pooledCount() const { return _reuseRenderList.size(); }
    // Every element of the provider has its row (none left for later frames).
    bool allRowsBuilt() const { return !_needRefreshView && _builtRows >= providerSize(); }

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    virtual void onInit() {}
    virtual const RenderTemplate& getRenderTemplate(const std::any& data);
    virtual GameObject* createRender(const std::any& pData, int nIndex);

private:
    std::vector<GameObject*> rowChildren() const;
    void recycleRender(GameObject* render);
    GameObject* getReuseRender();
    void adjustSibling();
    DataProvider& ensureProvider();
    size_t providerSize() const { return _dataProvider ? _dataProvider->size() : 0; }
    // Builds the rows of the provider's elements from _builtRows on, at most count of them.
    void buildRows(size_t count);

    bool _needRefreshView = false;
    std::shared_ptr<DataProvider> _dataProvider;
    size_t _builtRows = 0;  // the provider's elements, from the first, that have their row
    Handle<GameObject> _selectedRender;
    std::vector<Handle<GameObject>> _reuseRenderList;
};

}  // namespace brv
