#pragma once

#include <cstdint>

namespace programs {

// The PE layout's fixed sizes and values that the reader of a program's icons and its writer share.
inline constexpr std::int64_t kCoffHeaderSize = 20;
inline constexpr std::int64_t kSectionHeaderSize = 40;
inline constexpr std::uint16_t kPe32Magic = 0x10B;
inline constexpr std::uint16_t kPe32PlusMagic = 0x20B;
// Resource types: an icon's image, and the group that lists an icon's images.
inline constexpr std::uint16_t kIconResourceType = 3;
inline constexpr std::uint16_t kGroupResourceType = 14;

} // namespace programs
