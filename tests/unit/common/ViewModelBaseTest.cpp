/*
 * Tests the commands a view model hands out and the data context that views and binders read.
 * LazyRC caches a command under a name and ties it to the view model's lifetime; an optional
 * stream of bools decides whether it may execute. ProbeViewModel opens the protected LazyRC and
 * counts executions, so effects can be checked without any UI.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/rx/Subject.h"
#include "game/Common/DataBinderBase.h"
#include "game/Common/ViewBase.h"
#include "game/Common/ViewModelBase.h"

using Brindle::Common::ViewModelBase;

namespace {

class ProbeViewModel : public ViewModelBase {
 public:
  using ViewModelBase::LazyRC;

  int starts = 0;
  std::shared_ptr<Command> StartCommand() {
    return LazyRC("StartCommand", [this] { ++starts; });
  }
};

class ProbeView : public Brindle::Common::ViewBase<ProbeViewModel> {};
class ProbeBinder : public Brindle::Common::DataBinderBase<ProbeViewModel> {};

class ViewModelBaseTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  ProbeViewModel& viewModel = scene.CreateGameObject("viewModel").AddComponent<ProbeViewModel>();
};

TEST_F(ViewModelBaseTest, PlainCommandIsCachedUnderItsPropertyName) {
  auto command = viewModel.StartCommand();
  EXPECT_EQ(command, viewModel.StartCommand());
  // This call passes no handler and still gets the existing command, because the name is found in
  // the cache first.
  EXPECT_EQ(command, viewModel.LazyRC("StartCommand")) << "the property's name is its cache key";
  command->Execute();
  command->Execute();
  EXPECT_EQ(viewModel.starts, 2);
}

TEST_F(ViewModelBaseTest, GuardedCommandExecutesUntilItsStreamSaysNo) {
  engine::rx::Subject<bool> canExecute;
  int executed = 0;
  auto command = viewModel.LazyRC("Guarded", canExecute.AsObservable(), [&] { ++executed; });
  EXPECT_TRUE(command->Execute()) << "before the stream emits, the command can execute";
  canExecute.OnNext(false);
  // Execute reports whether the command ran, and a refused call leaves the count alone. Two of the
  // three calls get through, hence 2.
  EXPECT_FALSE(command->Execute());
  canExecute.OnNext(true);
  EXPECT_TRUE(command->Execute());
  EXPECT_EQ(executed, 2);

  // A null option in place of the stream means no guard at all.
  auto unguarded = viewModel.LazyRC("Unguarded", std::nullopt, [&] { ++executed; });
  EXPECT_TRUE(unguarded->Execute());
}

TEST_F(ViewModelBaseTest, ParameterCommandCarriesItsValue) {
  engine::rx::Subject<bool> canExecute;
  std::vector<int> received;
  auto command = viewModel.LazyRC<int>("Pick", canExecute.AsObservable(),
                                       [&](const int& value) { received.push_back(value); });
  command->Execute(3);
  canExecute.OnNext(false);
  // The stream has said no, so the 4 is dropped and not kept for later.
  command->Execute(4);
  EXPECT_THAT(received, testing::ElementsAre(3));
}

TEST_F(ViewModelBaseTest, CommandsEndWithTheViewModel) {
  auto command = viewModel.StartCommand();
  scene.Destroy(viewModel);
  scene.Frame(1.0f / 60);
  command->Execute();
  // The view model has released its cached share, leaving the local pointer as sole owner.
  // Executing the command before this check must do no harm, although its handler captured the
  // view model.
  EXPECT_EQ(command.use_count(), 1);
}

TEST_F(ViewModelBaseTest, ViewsAndBindersReadTheContextTheAuthorSet) {
  auto& view = scene.CreateGameObject("view").AddComponent<ProbeView>();
  auto& binder = scene.CreateGameObject("binder").AddComponent<ProbeBinder>();
  EXPECT_EQ(view.DataContext(), nullptr);
  view.dataContext = &viewModel;
  binder.dataContext = &viewModel;
  EXPECT_EQ(view.DataContext(), &viewModel);
  EXPECT_EQ(binder.DataContext(), &viewModel);
}

}  // namespace
