/*
 * Feeds hand-made SDL events through a WindowEventPump and checks what arrives in the Input and in
 * the pump's result. Each test pushes events and then calls NextFrame, which begins an input frame
 * and drains the queue into it, so everything pushed between two calls belongs to one frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "engine/app/WindowEventPump.h"
#include "engine/render/RenderError.h"

namespace {

using engine::Vector2;

// The sides differ, so mixing up width and height would change the expected positions.
constexpr int Width = 64;
constexpr int Height = 100;

// SDL events pushed into an offscreen window's queue, as the desktop would deliver them.
class WindowEventPumpTest : public testing::Test {
 protected:
  // A skip here also keeps the test body from running, so no test meets a null pump.
  void SetUp() override {
    try {
      _window = std::make_unique<engine::render::SdlWindow>(engine::render::WindowMode::Offscreen, Width,
                                                            Height, "WindowEventPumpTest");
    } catch (const engine::render::RenderError& e) {
      GTEST_SKIP() << "SDL's offscreen driver gave no window here: " << e.what();
    }
    // Drops whatever creating the window queued; a leftover size event would otherwise count as a
    // resize in the first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    _pump = std::make_unique<engine::app::WindowEventPump>(*_window, _input);
  }

  void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  engine::app::WindowEventPump::Result NextFrame() {
    // Must come before the pump: state that lasts one frame, such as pointer down or the wheel, is
    // over by the next frame, as the tests expect.
    _input.BeginFrame();
    return _pump->Pump();
  }

  // Members are destroyed in reverse order, so the pump goes before the input and the window it
  // was built on.
  std::unique_ptr<engine::render::SdlWindow> _window;
  engine::input::Input _input;
  std::unique_ptr<engine::app::WindowEventPump> _pump;
};

// A window row y becomes Height - 1 - y: row 0 gives 99, row 99 gives 0 and row 25 gives 74.
TEST_F(WindowEventPumpTest, WindowRowsBecomeScreenRowsCountedFromTheBottom) {
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 0);
  NextFrame();
  EXPECT_TRUE(_input.GetPointerDown());
  EXPECT_EQ(_input.PointerPosition(), Vector2(10, Height - 1));

  PushMotion(20, Height - 1);
  NextFrame();
  EXPECT_TRUE(_input.GetPointer());
  EXPECT_FALSE(_input.GetPointerDown());
  EXPECT_EQ(_input.PointerPosition(), Vector2(20, 0));

  PushButton(SDL_MOUSEBUTTONUP, 30, 25);
  NextFrame();
  EXPECT_TRUE(_input.GetPointerUp());
  EXPECT_FALSE(_input.GetPointer());
  EXPECT_EQ(_input.PointerPosition(), Vector2(30, Height - 1 - 25));
}

TEST_F(WindowEventPumpTest, OnlyTheLeftButtonIsThePrimaryPointer) {
  PushButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  NextFrame();
  EXPECT_FALSE(_input.GetPointerDown());
  EXPECT_FALSE(_input.GetPointer());
}

TEST_F(WindowEventPumpTest, WheelResizeAndQuitReachTheirPlaces) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  // A flipped wheel reports the opposite sign, so 2 is expected as -2.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_PushEvent(&wheel);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // The event carries no size of its own, so the 64 by 100 expected below has to come from the
  // window.
  SDL_PushEvent(&resize);
  const auto first = NextFrame();
  EXPECT_EQ(_input.MouseWheel(), -2);
  EXPECT_TRUE(first.resized);
  EXPECT_EQ(first.width, Width);
  EXPECT_EQ(first.height, Height);
  EXPECT_FALSE(first.quitRequested);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto second = NextFrame();
  EXPECT_TRUE(second.quitRequested);
  EXPECT_FALSE(second.resized);
  EXPECT_EQ(_input.MouseWheel(), 0);
}

TEST_F(WindowEventPumpTest, FingersBecomeTouchesWithSmallIdsAndYUp) {
  const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  };
  // SDL gives finger positions as fractions of the window, so (0, 0) becomes (0, 99) and (1, 1)
  // becomes (63, 0).
  finger(SDL_FINGERDOWN, 9001, 0, 0);
  finger(SDL_FINGERDOWN, 77, 1, 1);
  NextFrame();
  ASSERT_EQ(_input.TouchCount(), 2u);
  EXPECT_EQ(_input.GetTouch(0).id, 0);
  EXPECT_EQ(_input.GetTouch(0).position, Vector2(0, Height - 1)) << "the top left of the window";
  EXPECT_EQ(_input.GetTouch(1).id, 1);
  EXPECT_EQ(_input.GetTouch(1).position, Vector2(Width - 1, 0));
  finger(SDL_FINGERUP, 9001, 0, 0);
  NextFrame();
  // Finger 9001 has been lifted and its id 0 is free again, while finger 77 still holds 1. The new
  // touch is listed second although its id is 0, so an index is not an id.
  finger(SDL_FINGERDOWN, 555, 0.5f, 0.5f);
  NextFrame();
  ASSERT_EQ(_input.TouchCount(), 2u);
  EXPECT_EQ(_input.GetTouch(1).id, 0) << "a new finger takes the lowest free id";
}

}  // namespace
