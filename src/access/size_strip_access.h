#pragma once

namespace accessibility {

// Lets the strip of sizes speak as a list: one item for each member, named by its entry's
// spoken name, the chosen one selected (and focused while the strip has the focus). Once for
// the program; calling it again changes nothing.
void installSizeStripAccessibility();

} // namespace accessibility
