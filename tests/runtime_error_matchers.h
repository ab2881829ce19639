#pragma once

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

// Expects `statement` to raise the run-time error `number`.
#define EXPECT_RUNTIME_ERROR(statement, expected)           \
    do {                                                    \
        try {                                               \
            (void)(statement);                              \
            ADD_FAILURE() << #statement " raised no error"; \
        } catch (const rt::RuntimeError& e_) {              \
            EXPECT_EQ(e_.number(), expected) << #statement; \
        }                                                   \
    } while (false)
