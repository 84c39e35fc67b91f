/*
 * Keeps nodes behind unique pointers, so a growing list moves the pointers while the nodes stay at
 * their addresses.
 */
#include "base/xml/XMLNodeList.hpp"

#include <stdexcept>

#include "base/xml/XMLNode.hpp"

namespace brv {

// Defined here, where XMLNode is complete, because destroying the unique pointers needs its full
// type.
XMLNodeList::XMLNodeList() = default;
XMLNodeList::~XMLNodeList() = default;
XMLNodeList::XMLNodeList(XMLNodeList&&) noexcept = default;
XMLNodeList& XMLNodeList::operator=(XMLNodeList&&) noexcept = default;

size_t XMLNodeList::Push(std::unique_ptr<XMLNode> item) {
    items_.push_back(std::move(item));
    return items_.size();
}

std::unique_ptr<XMLNode> XMLNodeList::Pop() {
    if (items_.empty()) throw std::out_of_range("Pop of an empty XMLNodeList");
    std::unique_ptr<XMLNode> last = std::move(items_.back());
    items_.pop_back();
    return last;
}

}  // namespace brv
