/*
 * Gives lifecycle tests a shared, ordered record of the hooks their components receive. Several
 * recorders write to one Journal, so the order between components can be checked as well as the
 * order within one.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// A component that writes every hook it receives into a shared journal, as "name.Hook".
struct Journal {
  std::vector<std::string> entries;

  void Clear() { entries.clear(); }
};

class RecorderComponent : public engine::Component {
 public:
  // Only a reference to the journal is kept, so it must outlive the component, including its
  // OnDestroy.
  RecorderComponent(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    // The callback runs after the entry is written, so whatever it triggers appears later in the
    // journal.
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy();
  }

 private:
  void Note(const char* hook) { _journal.entries.push_back(_name + "." + hook); }

  Journal& _journal;
  std::string _name;
};
