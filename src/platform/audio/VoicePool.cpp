/*
 * Keeps one in-use flag per id and scans from zero, so the list grows only when all are taken.
 */
#include "platform/audio/VoicePool.h"

namespace engine {

int VoicePool::Acquire() {
    for (int i = 0; i < Capacity(); ++i)
        if (!used_[i]) {
            used_[i] = true;
            return i;
        }
    used_.push_back(true);
    return Capacity() - 1;
}

void VoicePool::Release(int id) {
    if (InUse(id)) used_[id] = false;
}

}  // namespace engine
