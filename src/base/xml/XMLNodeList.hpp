#pragma once
// An ordered list of parsed elements that share one tag name under one parent, in document
// order. The reader also uses it as its stack of open elements.

#include <cstddef>
#include <memory>
#include <vector>

namespace brv {

class XMLNode;

class XMLNodeList {
public:
    XMLNodeList();
    ~XMLNodeList();
    XMLNodeList(XMLNodeList&&) noexcept;
    XMLNodeList& operator=(XMLNodeList&&) noexcept;

    // Appends the node and returns the new count.
    size_t Push(std::unique_ptr<XMLNode> item);
    // Removes and returns the last node; throws std::out_of_range on an empty list.
    std::unique_ptr<XMLNode> Pop();

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The element at index; throws std::out_of_range past the end.
    const XMLNode& at(size_t index) const { return *items_.at(index); }
    const XMLNode& operator[](size_t index) const { return *items_[index]; }
    XMLNode& back() { return *items_.back(); }

    // Iteration over the nodes themselves, for range-for over table rows.
    class const_iterator {
    public:
        explicit const_iterator(std::vector<std::unique_ptr<XMLNode>>::const_iterator it)
            : it_(it) {}
        const XMLNode& operator*() const { return **it_; }
        const XMLNode* operator->() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        std::vector<std::unique_ptr<XMLNode>>::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<XMLNode>> items_;
};

}  // namespace brv
