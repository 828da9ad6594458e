#include <gtest/gtest.h>

#include "engine/desktop/desktop_services.h"

namespace {

// Every app a test makes reads pictures, fonts and sounds as the desktop game does.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override { engine::UseDesktopServices(); }
};

[[maybe_unused]] ::testing::Environment* const kDesktop =
    ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace
