// SPDX-License-Identifier: MIT
#ifndef TESTS_ALLOCATIONS_H
#define TESTS_ALLOCATIONS_H

// The test programs replace the global operator new and delete with ones
// that count, and that can be told to fail, to show what the code under test
// allocates and how it behaves when memory runs out.
namespace allocations {

long long faites();    // allocations so far
long long liberees();  // releases so far

// The allocation after the next `reussies` ones throws std::bad_alloc, once;
// a negative number cancels.
void echouerApres(long long reussies);

// Fails the allocation after `reussies` more for as long as it lives.
class Panne {
public:
    explicit Panne(long long reussies) { echouerApres(reussies); }
    ~Panne() { echouerApres(-1); }
    Panne(const Panne&) = delete;
    Panne& operator=(const Panne&) = delete;
    Panne(Panne&&) = delete;
    Panne& operator=(Panne&&) = delete;
};

}  // namespace allocations

#endif
