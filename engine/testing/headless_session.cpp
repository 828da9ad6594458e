#include "engine/testing/headless_session.h"

#include "engine/desktop/desktop_services.h"
#include "engine/platform/input.h"

namespace engine::headless {

namespace {

// Lets each app read the session's clock without owning it.
class ClockView final : public Clock {
public:
    explicit ClockView(const Clock& clock) : clock_(clock) {}
    int64_t Instant() const override { return clock_.Instant(); }

private:
    const Clock& clock_;
};

}  // namespace

HeadlessSession::HeadlessSession(AppFactory factory, const LocalDateTime& now)
    : factory_(std::move(factory)), clock_(now) {
    Start();
}

HeadlessSession::~HeadlessSession() {
    if (app_) app_->Quit();
}

void HeadlessSession::Start() {
    app_ = factory_(AppSeed{std::make_unique<ClockView>(clock_), events_, UseDesktopServices});
    paused_ = false;
}

void HeadlessSession::Frame() {
    clock_.Advance(kFrameTime);
    if (paused_) return;
    app_->Service<Input>().BeginFrame();
    if (beforeFrame_) beforeFrame_(*app_);
    app_->Frame(kFrameTime);
}

void HeadlessSession::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void HeadlessSession::Pause() {
    paused_ = true;
    app_->Pause(true);
}

void HeadlessSession::Resume() {
    paused_ = false;
    app_->Pause(false);
}

void HeadlessSession::Restart() {
    app_->Quit();
    app_.reset();
    ++starts_;
    Start();
}

}  // namespace engine::headless
