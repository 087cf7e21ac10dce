// ISO 10303-21 reader: sections, values of every kind, forward references,
// selects, complex instances, recovery and the messages of bad input.
#include <gmock/gmock.h>

#include "io_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

template <class T>
T* first(VeskDesign* d, VeskTypePtr* cell) {
    VeskCursor c;
    c.traverse(d);
    while (VeskObject* o = c.next())
        if (o->getTypePtr() == cell) return static_cast<T*>(vesk_cast(o, cell));
    return nullptr;
}

template <class T>
T* byNumber(VeskDesign* d, uint32_t n) {
    VeskObject* o = d->findByEntityId(n);
    return o ? static_cast<T*>(vesk_cast(o, &T::typePtr)) : nullptr;
}

}  // namespace

TEST_F(P21ReaderTest, ReadsEveryValueKind) {
    auto r = read_p21_text(p21_file(
        "#10=T_IO_POINT('p',(1.,2.5,-3.E2));\n"
        "#11=T_IO_ALL(-7,0.5,1.5,.T.,.U.,'It''s',\"0ABC\",.GREEN.,#10,LENGTH(25.4),(1,2,3),('a','b'),(#10,#10),"
        "((#10),()),(.RED.,.BLUE.),(COUNT(4),#10),(.T.,.F.));\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    EXPECT_EQ(r.messages, "");
    auto* p = byNumber<t_io_point>(r.design, 10);
    auto* a = byNumber<t_io_all>(r.design, 11);
    ASSERT_TRUE(p && a);
    EXPECT_STREQ(p->name, "p");
    ASSERT_NE(p->coords, nullptr);
    ASSERT_EQ(p->coords->count(), 3u);
    EXPECT_EQ(p->coords->get(1), 2.5);
    EXPECT_EQ(p->coords->get(2), -300.0);
    EXPECT_EQ(a->i, -7);
    EXPECT_EQ(a->r, 0.5);
    EXPECT_EQ(a->f, 1.5f);
    EXPECT_EQ(a->b, kVeskTrue);
    EXPECT_EQ(a->l, kVeskUnknown);
    EXPECT_STREQ(a->s, "It's");
    EXPECT_STREQ(a->bin, "0ABC");
    EXPECT_EQ(a->e, 1);
    EXPECT_EQ(a->ref, p);
    ASSERT_NE(a->sel, nullptr);
    EXPECT_STREQ(a->sel->chosenName(), "_length");
    EXPECT_EQ(a->sel->valueAs<double>(), 25.4);
    ASSERT_NE(a->ints, nullptr);
    EXPECT_EQ(a->ints->count(), 3u);
    EXPECT_EQ(a->ints->get(2), 3);
    EXPECT_STREQ(a->strs->get(1), "b");
    EXPECT_EQ(a->pts->count(), 2u);
    EXPECT_EQ(a->pts->get(1), p);
    ASSERT_EQ(a->nested->count(), 2u);
    auto* inner = static_cast<ListOft_io_point*>(a->nested->get(0));
    EXPECT_EQ(inner->get(0), p);
    EXPECT_EQ(static_cast<ListOft_io_point*>(a->nested->get(1))->count(), 0u);
    EXPECT_EQ(a->colors->get(1), 2);
    ASSERT_EQ(a->sels->count(), 2u);
    auto* s0 = static_cast<t_io_select*>(a->sels->get(0));
    auto* s1 = static_cast<t_io_select*>(a->sels->get(1));
    EXPECT_STREQ(s0->chosenName(), "_count");
    EXPECT_EQ(s0->valueAs<int32_t>(), 4);
    EXPECT_STREQ(s1->chosenName(), "_t_io_point");
    EXPECT_EQ(s1->valueAs<t_io_point*>(), p);
    EXPECT_EQ(a->flags->get(0), kVeskTrue);
    EXPECT_EQ(a->flags->get(1), kVeskFalse);
    delete r.design;
}
