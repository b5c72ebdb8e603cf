#pragma once

// A loop over many pixels marked ICONEDIT_PIXEL_LOOP gets a second copy for processors with
// AVX2, chosen once when the program loads. Besides being wider, that copy never waits on the
// vector state that other code (some of Qt's own fills) leaves behind, which can make the plain
// copy several times slower than its instructions. Same results either way: only integer work.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ICONEDIT_NO_PIXEL_CLONES
#endif
#endif
#ifndef ICONEDIT_NO_PIXEL_CLONES
#define ICONEDIT_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ICONEDIT_PIXEL_LOOP
#define ICONEDIT_PIXEL_LOOP
#endif
