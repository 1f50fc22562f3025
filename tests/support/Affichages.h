// SPDX-License-Identifier: MIT
#ifndef TESTS_AFFICHAGES_H
#define TESTS_AFFICHAGES_H

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "support/SujetTemoin.h"

// What both displays promise alike, instantiated by each display's tests.

// Whether code outside a display may call its actualiser: only the subject
// it registered with may tell it readings, through its observer facet.
template <class Type, class = void> struct ActualiserPublic : std::false_type {
};
template <class Type>
struct ActualiserPublic<Type,
                        std::void_t<decltype(std::declval<Type&>().actualiser(0.0, 0.0, 0.0))>>
    : std::true_type {
};

// After a = b, by copy or from a temporary, a unregisters from its own
// subject when destroyed, and from nothing else. A display that took b's
// subject along would leave its entry in its own subject, dangling, and
// remove one from b's that is not its own.
template <class Type> class AffectationAffichage : public testing::Test {
};
TYPED_TEST_SUITE_P(AffectationAffichage);

TYPED_TEST_P(AffectationAffichage, DestroyedAfterAssignmentUnregistersFromItsOwnSubjectOnly)
{
    for (const bool temporaire : {false, true}) {
        const char* const affectation = temporaire ? "from a temporary" : "by copy";
        SujetTemoin sien;
        SujetTemoin autre;
        {
            TypeParam b(&autre);
            {
                TypeParam a(&sien);
                if (temporaire) {
                    a = std::move(b);  // NOLINT(performance-move-const-arg)
                } else {
                    a = b;
                }
            }
            EXPECT_EQ(sien.supprimes, sien.enregistres) << affectation;
            EXPECT_TRUE(autre.supprimes.empty()) << affectation;
        }
        EXPECT_EQ(autre.supprimes, autre.enregistres) << affectation;
    }
}

REGISTER_TYPED_TEST_SUITE_P(AffectationAffichage,
                            DestroyedAfterAssignmentUnregistersFromItsOwnSubjectOnly);

// The names GoogleTest gives by default, spelled out: an instantiation
// without a generator leaves its variadic argument empty, which clang's
// -Wpedantic rejects.
struct NomsParIndice {
    template <class Type> static std::string GetName(int indice) { return std::to_string(indice); }
};

#endif
