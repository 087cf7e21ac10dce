// Included after each class source of a unity batch: ends what
// arm_unity_begin.h renamed. No include guard.
#undef kNodes
#undef kAttributes
#undef kOwn
#undef kFragments
#undef kBinds
#undef kClaims
#undef kElements
#undef kTexts
#undef ARM_UNITY_JOIN
#undef ARM_UNITY_JOIN2
