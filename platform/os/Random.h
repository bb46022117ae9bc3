// Random bytes from the system's cryptographic source (the kernel's random
// number generator), for salts and other values nobody may predict.
#pragma once

#include <cstddef>

// Fills the buffer; false only when the system has no usable source.
bool GetRandomBytes(void* buffer, std::size_t length);
