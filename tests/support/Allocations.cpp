// SPDX-License-Identifier: MIT
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

long long nbFaites = 0;
long long nbLiberees = 0;
long long avantPanne = -1;

void* allouer(std::size_t taille)
{
    if (avantPanne == 0) {
        avantPanne = -1;
        throw std::bad_alloc();
    }
    if (avantPanne > 0) {
        --avantPanne;
    }
    void* bloc = std::malloc(taille == 0 ? 1 : taille);
    if (bloc == nullptr) {
        throw std::bad_alloc();
    }
    ++nbFaites;
    return bloc;
}

void liberer(void* bloc) noexcept
{
    if (bloc != nullptr) {
        ++nbLiberees;
        std::free(bloc);
    }
}

}  // namespace

namespace allocations {

long long faites()
{
    return nbFaites;
}
long long liberees()
{
    return nbLiberees;
}
void echouerApres(long long reussies)
{
    avantPanne = reussies;
}

}  // namespace allocations

// The replaceable forms that the code under test and the standard library use.
void* operator new(std::size_t taille)
{
    return allouer(taille);
}
void* operator new[](std::size_t taille)
{
    return allouer(taille);
}
// The forms that do not throw, which the fuzzing engine uses: left to the
// sanitizer's runtime, their blocks would come back to the delete below.
void* operator new(std::size_t taille, const std::nothrow_t& /*sans*/) noexcept
{
    try {
        return allouer(taille);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t taille, const std::nothrow_t& /*sans*/) noexcept
{
    try {
        return allouer(taille);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* bloc) noexcept
{
    liberer(bloc);
}
void operator delete[](void* bloc) noexcept
{
    liberer(bloc);
}
void operator delete(void* bloc, std::size_t /*taille*/) noexcept
{
    liberer(bloc);
}
void operator delete[](void* bloc, std::size_t /*taille*/) noexcept
{
    liberer(bloc);
}
void operator delete(void* bloc, const std::nothrow_t& /*sans*/) noexcept
{
    liberer(bloc);
}
void operator delete[](void* bloc, const std::nothrow_t& /*sans*/) noexcept
{
    liberer(bloc);
}
