#pragma once
// A behaviour that writes every handler it receives into a shared journal, as "label:handler".
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/contacts/Collider2D.h"
#include "engine/ui/PointerEvents.h"

namespace mr::test {

class Recorder : public Cloneable<Recorder, Behaviour>, public IPointerDownHandler {
public:
    std::vector<std::string>* journal = nullptr;   // where the entries go
    std::string label;                             // who is writing

    Recorder() = default;
    Recorder(std::vector<std::string>& j, std::string l) : journal(&j), label(std::move(l)) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("contact " + other.gameObject->name); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit " + other.gameObject->name); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    // Reached by delayed calls and animation events.
    void Mark(std::string what) { Note(what); }
    void Delayed() { Note("delayed"); }
    // An animation event's call of Mark(what) while the recorder is active and enabled.
    std::function<void()> Marks(std::string what) {
        return [this, what] {
            if (IsActiveAndEnabled()) Mark(what);
        };
    }

    // Writes one entry.
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Entries of `journal` that begin with `prefix`, in order.
inline std::vector<std::string> EntriesOf(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : journal)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace mr::test
