// Back-pointer records of inverse attributes (see arm_back_pointer.h).
#include "arm/framework/arm_back_pointer.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Removes only the first match, so an object added twice needs two removes; an emptied record
// stays attached to its target.
bool ArmBackPtr::remove(KVModule* obj) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it)
        if (*it == obj) {
            objects_.erase(it);
            return true;
        }
    return false;
}

uint32_t arm_back_pointer_code(const char* class_name) {
    // Names are matched by their text, not by pointer, so two copies of one class name share a
    // code. The table lives for the process and is searched linearly.
    static std::vector<std::pair<std::string, uint32_t>> codes;
    // A null name gives 0, which add and remove treat as no class and ignore.
    if (!class_name) return 0;
    for (const auto& [name, code] : codes)
        if (name == class_name) return code;
    codes.emplace_back(class_name, VeskManager::newTypeCode());
    return codes.back().second;
}

ArmBackPtr* arm_back_pointers(uint32_t code, VeskObject* target) {
    return target && code ? static_cast<ArmBackPtr*>(target->findManager(code)) : nullptr;
}

void arm_back_pointer_add(uint32_t code, KVModule* obj, VeskObject* target) {
    if (!target || !code) return;
    ArmBackPtr* record = arm_back_pointers(code, target);
    // A record is made only on the first add, so a target never named under this code has no
    // manager of it.
    if (!record) {
        record = new ArmBackPtr(code);
        target->addManager(record);
    }
    record->add(obj);
}

void arm_back_pointer_remove(uint32_t code, KVModule* obj, VeskObject* target) {
    // Removing the last entry leaves an empty record attached to the target.
    if (ArmBackPtr* record = arm_back_pointers(code, target)) record->remove(obj);
}
