// Points HOME and the XDG folders at a temporary folder of the test
// process, so SDL's preference folder (and anything else found through
// them) is the test's own and the real one is never touched.
#pragma once
#include <string>

namespace vt {

// Sets HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and
// XDG_STATE_HOME (once per process; later calls return the same folder).
// Returns the private home folder.
const std::string& use_private_home();

}  // namespace vt
