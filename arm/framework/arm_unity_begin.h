// Included before each class source of a unity batch (arm/CMakeLists.txt):
// the names every class table file gives its rows in its anonymous
// namespace become the file's own, so that several tables compile in one
// unit. ARM_UNIT is the unique per-file name CMake defines. No include
// guard: it runs once per source.
#define ARM_UNITY_JOIN2(a, b) a##_##b
#define ARM_UNITY_JOIN(a, b) ARM_UNITY_JOIN2(a, b)
#define kNodes ARM_UNITY_JOIN(kNodes, ARM_UNIT)
#define kAttributes ARM_UNITY_JOIN(kAttributes, ARM_UNIT)
#define kOwn ARM_UNITY_JOIN(kOwn, ARM_UNIT)
#define kFragments ARM_UNITY_JOIN(kFragments, ARM_UNIT)
#define kBinds ARM_UNITY_JOIN(kBinds, ARM_UNIT)
#define kClaims ARM_UNITY_JOIN(kClaims, ARM_UNIT)
#define kElements ARM_UNITY_JOIN(kElements, ARM_UNIT)
#define kTexts ARM_UNITY_JOIN(kTexts, ARM_UNIT)
