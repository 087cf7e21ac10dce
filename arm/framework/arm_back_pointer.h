// Back pointers of inverse attributes: a manager on the AIM instance that is
// an attribute's value, listing the ARM objects whose attribute names it.
// One record class per attribute (its name, such as
// "Machining_workingstep_IF::Inverse_its_feature", stands for the class);
// each has its own manager type code, which is no ARM class code.
//
// Not here: when the attribute operations add and remove them (the path
// engine, arm_engine.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "vesk/object.h"

class KVModule;

// The record of one back-pointer class on one instance. Duplicates are
// kept, in the order added; an emptied record stays attached.
class ArmBackPtr : public VeskManager {
public:
    explicit ArmBackPtr(uint32_t code) : code_(code) {}
    uint32_t typeCode() const override { return code_; }

    uint32_t count() const { return static_cast<uint32_t>(objects_.size()); }
    KVModule* at(uint32_t i) const { return objects_[i]; }

    void add(KVModule* obj) { objects_.push_back(obj); }
    // Forgets the first record of obj; false when there is none.
    bool remove(KVModule* obj);

private:
    uint32_t code_;
    std::vector<KVModule*> objects_;
};

// The code of the back-pointer class of that name, taken from
// VeskManager::newTypeCode on first use.
uint32_t arm_back_pointer_code(const char* class_name);

// Records obj on target (a new record made and attached last when the
// target has none). Nothing for a null target or code 0.
void arm_back_pointer_add(uint32_t code, KVModule* obj, VeskObject* target);
// Forgets one record of obj on target; nothing when not recorded.
void arm_back_pointer_remove(uint32_t code, KVModule* obj, VeskObject* target);
// The target's record of the class; null when none.
ArmBackPtr* arm_back_pointers(uint32_t code, VeskObject* target);
