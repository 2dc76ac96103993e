/*
 * Gives each object a reusable slot and a generation that tells its successive holders apart.
 */
#include "engine/base/Object.h"

#include "engine/base/RunStatic.h"

namespace Vorn {
namespace {
std::vector<std::uint32_t> freeSlots;
struct InstanceCount {
  int value = 0;
};
}  // namespace

Object::Object() : m_InstanceId(++RunStatic<InstanceCount>().value) {
  if (freeSlots.empty()) {
    freeSlots.push_back(ObjectId::generations.size());
    // Generations start at 1 because 0 marks an id that names nothing.
    ObjectId::generations.push_back(1);
  }
  m_Id = {freeSlots.back(), ObjectId::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

void Object::Expire() {
  // The destructor calls this again after an early Expire, and the slot must not be freed twice.
  if (!IsAlive()) return;
  // A slot whose generation wraps to 0 is retired.
  if (++ObjectId::generations[m_Id.slot] != 0) freeSlots.push_back(m_Id.slot);
}

}  // namespace Vorn
