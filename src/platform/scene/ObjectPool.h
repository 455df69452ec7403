#pragma once
// The memory of game objects and components, kept for reuse by size. A level streams chunks of a
// few hundred objects in and out all the time; the general heap serves that churn through its slow
// paths (its per-size caches hold a handful of blocks), while a free list per size hands a freed
// block straight to the next object of that size. The pool keeps what it was given back, so it
// holds as much as the most objects alive at once needed (a thread that ends keeps its blocks: the
// game builds and runs its scenes on one thread). Sanitizer builds use the heap, so they still see
// every use after free.

#include <array>
#include <cstddef>
#include <new>

namespace engine {

/// Per-thread free lists of object memory, in steps of 16 bytes.
class ObjectPool {
public:
    static constexpr size_t kStep = 16;
    /// Larger blocks come from the heap directly.
    static constexpr size_t kLargest = 1024;

    /// A block of at least `size` bytes.
    static void* Allocate(size_t size) {
        if (!kPooled || size > kLargest) return ::operator new(size);
        Node*& head = Heads()[Class(size)];
        if (!head) return ::operator new(Class(size) * kStep);
        Node* node = head;
        head = node->next;
        return node;
    }
    /// Gives back a block that Allocate(size) returned.
    static void Release(void* block, size_t size) noexcept {
        if (!kPooled || size > kLargest) return ::operator delete(block);
        Node*& head = Heads()[Class(size)];
        head = new (block) Node{head};
    }

private:
    struct Node {
        Node* next;
    };
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr size_t Class(size_t size) { return (size + kStep - 1) / kStep; }
    static std::array<Node*, kLargest / kStep + 1>& Heads() {
        thread_local std::array<Node*, kLargest / kStep + 1> heads{};
        return heads;
    }
};

}  // namespace engine
