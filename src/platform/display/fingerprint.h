#pragma once

#include "platform/display/node.h"

namespace kestrow {

// Numbers that change whenever what is drawn would, so that a renderer can keep what it has made. Where the
// node stands and how opaque it is do not count.

// Of the node's own content alone.
std::uint64_t contentFingerprint(const Node& node, double density);
// Of the node with its children, mask and filters.
std::uint64_t treeFingerprint(const Node& node, double density);

} // namespace kestrow
