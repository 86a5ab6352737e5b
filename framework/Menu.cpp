/*
 * Grows and searches a tree of menu items that holds its children through shared pointers. Append
 * adds at the end, Item reads by position with a range check, Child searches one level by name,
 * and _Lookup searches every level.
 */
#include "framework/Menu.h"

#include "framework/Types.h"

namespace fw {

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
    if (!item) throw NilObjectException("MenuItem.Append: no menu item given");
    children_.push_back(std::move(item));
}

MenuItem& MenuItem::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw OutOfBoundsException("MenuItem.Item: index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(Count() - 1));
    }
    return *children_[static_cast<std::size_t>(index)];
}

MenuItem* MenuItem::Child(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

MenuItem* MenuItem::_Lookup(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return child.get();
        // Depth-first: a child's own subtree is searched before its later siblings, so the first
        // match in that order is returned.
        if (MenuItem* found = child->_Lookup(name)) return found;
    }
    return nullptr;
}

}  // namespace fw
