/*
 * Lets a test check the order of engine callbacks across objects: Recorders built on one Journal
 * append to the same list, so line order is call order. The Journal is held by reference and must
 * outlive its Recorders.
 */
#pragma once
// A component that writes each engine step it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace dl::testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Compares whole lines: counting "a.Trigger" does not find "a.Trigger:b".
    size_t Count(const std::string& s) const {
        size_t n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string label, bool logUpdates = false)
        : j_(j), label_(std::move(label)), updates_(logUpdates) {}
    void Awake() override { j_.Add(label_ + ".Awake"); }
    void OnEnable() override { j_.Add(label_ + ".OnEnable"); }
    void Start() override { j_.Add(label_ + ".Start"); }
    void Update() override {
        // Counts even with logging off, so updates can be checked without a line per frame.
        ++updates;
        if (updates_) j_.Add(label_ + ".Update");
    }
    void OnDisable() override { j_.Add(label_ + ".OnDisable"); }
    void OnDestroy() override { j_.Add(label_ + ".OnDestroy"); }
    void OnTriggerEnter(Collider& other) override { j_.Add(label_ + ".Trigger:" + other.name()); }
    int updates = 0;

private:
    Journal& j_;
    std::string label_;
    bool updates_;
};

}  // namespace dl::testing
