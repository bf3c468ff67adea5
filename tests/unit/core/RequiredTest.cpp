/*
 * Builds small scenes whose Listener components carry Required fields and checks what happens when
 * those are set or left empty. BuildError runs the wiring inside BuildDeferred and turns the
 * result into a string, empty when the build passes, so both outcomes compare the same way. The
 * last test takes the other route, where a template is instantiated during a frame and the error
 * comes out of Scene::Frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/core/UnsetFieldsError.h"

namespace {

class Speaker : public engine::Component {};

// Wired by the scene author; reads its wiring as it wakes.
class Listener : public engine::Component {
 public:
  engine::Required<Speaker> speaker{this, "speaker"};
  engine::Required<engine::GameObject> badge{this, "badge"};
  engine::Ref<Speaker> optionalSpeaker;
  bool awoke = false;

 protected:
  // Follows speaker without a null check, so it relies on the wiring being assigned before Awake
  // runs.
  void Awake() override { awoke = speaker->GetGameObject().GetName() == "speaker"; }
};

// Catches only UnsetFieldsError; an exception of another type passes through and fails the calling
// test.
std::string BuildError(const std::function<void()>& build, engine::Scene& scene) {
  try {
    scene.BuildDeferred(build);
  } catch (const engine::UnsetFieldsError& e) {
    return e.what();
  }
  return "";
}

TEST(RequiredTest, AWiredSceneWakesAndReadsItsRefs) {
  engine::Scene scene;
  Listener* listener = nullptr;
  EXPECT_EQ(BuildError(
                [&] {
                  auto& speaker = scene.CreateGameObject("speaker").AddComponent<Speaker>();
                  listener = &scene.CreateGameObject("listener").AddComponent<Listener>();
                  listener->speaker = speaker;
                  listener->badge = scene.CreateGameObject("badge");
                },
                scene),
            "");
  EXPECT_TRUE(listener->awoke);
  EXPECT_NE(listener->speaker, nullptr);
  engine::Ref<Speaker> copy = listener->speaker;
  EXPECT_EQ(copy, listener->speaker.Get());
}

TEST(RequiredTest, EveryUnsetFieldIsNamedInOneLineAndNothingWakes) {
  engine::Scene scene;
  Listener* first = nullptr;
  Listener* second = nullptr;
  const std::string error = BuildError(
      [&] {
        // The first listener leaves both fields unset and the second only its speaker, which gives
        // three entries, by object and then by field. The plain Ref optionalSpeaker is empty in
        // both and is not reported.
        first = &scene.CreateGameObject("till").AddComponent<Listener>();
        second = &scene.CreateGameObject("door").AddComponent<Listener>();
        second->badge = scene.CreateGameObject("badge");
      },
      scene);
  EXPECT_EQ(error,
            "required fields not set: object \"till\" Listener.speaker, object \"till\" Listener.badge, "
            "object \"door\" Listener.speaker");
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_FALSE(first->awoke);
  EXPECT_FALSE(second->awoke);
}

TEST(RequiredTest, AnInstantiatedTemplateWithUnsetWiringStopsTheFrameLoop) {
  engine::Scene scene;
  const engine::Template broken{"Broken", [](engine::GameObject& root) { root.AddComponent<Listener>(); }};
  class Spawner : public engine::Component {
   public:
    const engine::Template* recipe = nullptr;

   protected:
    void Update() override { GetScene().Instantiate(*recipe); }
  };
  scene.CreateGameObject("spawner").AddComponent<Spawner>().recipe = &broken;
  EXPECT_THROW(scene.Frame(1.0f / 60), engine::UnsetFieldsError);
}

}  // namespace
