// Under the leak checker: the GL driver is unloaded when the video subsystem quits, and what it
// leaks would show up without a name that a suppression could match. Loaded here for good, its
// leaks carry its name (see lsan.supp).
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

struct KeepDrivers : ::testing::Environment {
    void SetUp() override {
        for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    }
};

[[maybe_unused]] const ::testing::Environment* const kKeep =
    ::testing::AddGlobalTestEnvironment(new KeepDrivers);

}  // namespace
