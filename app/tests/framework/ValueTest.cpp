/*
 * Pins down how the loosely typed Value behaves where callers depend on it: truth tests, text
 * forms, equality, sharing on copy and calling a stored callback.
 */
#include <gtest/gtest.h>

#include "rt/core/Value.h"

using rt::Value;

TEST(ValueTest, SetMeansNeitherNoneFalseZeroNorEmptyText) {
  struct Case {
    Value v;
    bool set;
  };
  // Containers count as set even when empty, and so does the text "0", but a null object pointer
  // does not.
  for (const Case& c : {Case{Value(), false}, Case{Value(false), false}, Case{Value(0), false}, Case{Value(0.0), false},
                        Case{Value(""), false}, Case{Value(true), true}, Case{Value(-1), true}, Case{Value(0.5), true},
                        Case{Value("0"), true}, Case{Value::list(), true}, Case{Value::map(), true},
                        Case{Value(static_cast<rt::Object*>(nullptr)), false}}) {
    EXPECT_EQ(c.v.isSet(), c.set) << c.v.toText();
  }
}

TEST(ValueTest, TextFormsMakeVariantKeys) {
  EXPECT_TRUE(Value(3).sameText(Value("3")));
  EXPECT_TRUE(Value(3.0).sameText(Value(3)));
  EXPECT_FALSE(Value(0).sameText(Value()));
  EXPECT_EQ(Value(2.5).toText(), "2.5");
  EXPECT_EQ(Value().toText(), "null");
  // Inside a list a none value turns into empty text, hence the trailing comma, though alone it
  // reads "null".
  EXPECT_EQ(Value::list({1, "a", Value()}).toText(), "1,a,");
}

TEST(ValueTest, EqualityByValueForScalarsAndByIdentityForShared) {
  EXPECT_EQ(Value(3), Value(3.0));
  EXPECT_NE(Value(3), Value("3"));
  Value a = Value::list({1}), b = Value::list({1});
  EXPECT_NE(a, b);
  Value a2 = a;
  EXPECT_EQ(a, a2);
  a2.push(2);
  EXPECT_EQ(a.size(), 2u) << "lists are shared on copy";
}

TEST(ValueTest, CallbacksAndFields) {
  int got = 0;
  Value f(rt::Callback([&got](const Value& v) { got = static_cast<int>(v.toInt()); }));
  Value m = Value::map();
  m.set("cb", f);
  m["cb"].call(7);
  EXPECT_EQ(got, 7);
  Value::function([&got] { got = -1; }).call();
  EXPECT_EQ(got, -1);
  // Reading a key that was not stored gives none.
  EXPECT_TRUE(m["missing"].isNone());
  Value(5).call();  // not a callback: nothing
}
