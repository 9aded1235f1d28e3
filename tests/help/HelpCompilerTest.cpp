/*
 * Tests the help compiler entirely in memory. CompileInMemory turns help source into help-file
 * bytes, a Pascal constants unit and a list of messages, and the tests inspect topics by context
 * number along with their paragraphs, cross-references and the index. The cases cover context
 * numbering, standard names, references in both directions, messages carrying file and line, and
 * the limits on paragraph size and index capacity. They also check how far compilation goes on
 * after errors.
 */
#include <gtest/gtest.h>

#include "HelpCompilerTestUtil.h"

namespace {

// Inside a cross-reference's text, a space is written as this byte 255, as in "Press" FF "here".
const std::string FF(1, char(255));

// Expected unit line for one constant, with the name padded to 20 characters: "OK" becomes "hcOK"
// followed by 18 spaces and then " = 1991;". Names longer than 20 are not padded.
std::string UnitLine(const std::string &name, unsigned number) {
  std::string padded = name;
  padded.resize(std::max<size_t>(20, name.size()), ' ');
  return "  hc" + padded + " = " + std::to_string(number) + ";\r\n";
}

TEST(HelpCompiler, UnitFrameAndLineForm) {
  // Without these arguments the file is T.HLP and the unit is T, as the later tests show.
  CompiledHelp c = CompileInMemory(".topic OK = 1991\r\nAccept.\r\n", "T.HLP", "MYHELP");
  EXPECT_TRUE(c.Messages.empty());
  EXPECT_EQ(c.Unit, "unit MYHELP;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n"
                    "  hcOK                   = 1991;\r\n"
                    "\r\nimplementation\r\n\r\nend.\r\n");
}

TEST(HelpCompiler, NumbersFollowTheCounterInLineOrder) {
  // The counter starts at 2; "=" sets it; standard names leave it alone.
  CompiledHelp c = CompileInMemory(".topic A, B, C\r\na\r\n"
                                   ".topic D = 100, Close, E\r\nd\r\n"
                                   ".topic F\r\nf\r\n");
  EXPECT_TRUE(c.Messages.empty());
  // The counter is raised before each use, so A gets 3. D's "= 100" resets it, Close skips it, and
  // E and F continue at 101 and 102.
  for (auto [name, number] :
       {std::pair{"A", 3u}, {"B", 4u}, {"C", 5u}, {"D", 100u}, {"E", 101u}, {"F", 102u}})
    EXPECT_NE(c.Unit.find(UnitLine(name, number)), std::string::npos) << name;
  // A, B and C share one topic; Close (standard) is in the index with its own number.
  EXPECT_EQ(c.Position(3), c.Position(5));
  // Close's standard context number is 0xFF27, and it shares D's topic.
  EXPECT_EQ(c.Position(100), c.Position(0xFF27));
  EXPECT_NE(c.Position(3), c.Position(100));
}

TEST(HelpCompiler, StandardNameGetsNoUnitLine) {
  CompiledHelp c = CompileInMemory(".topic Close\r\nCloses the window.\r\n.topic Mine\r\nx\r\n");
  EXPECT_TRUE(c.Messages.empty());
  EXPECT_EQ(c.Unit.find("hcClose"), std::string::npos);
  EXPECT_NE(c.Unit.find(UnitLine("Mine", 3)), std::string::npos); // counter untouched by Close
  auto t = c.Topic(0xFF27);
  ASSERT_TRUE(t);
  EXPECT_EQ(TopicText(*t), "Closes the window. ");
  // Standard names are matched case-sensitively: "close" is an ordinary name.
  CompiledHelp lower = CompileInMemory(".topic close\r\nx\r\n");
  EXPECT_NE(lower.Unit.find(UnitLine("close", 3)), std::string::npos);
}

TEST(HelpCompiler, ForwardReferenceIsResolved) {
  CompiledHelp c = CompileInMemory(".topic Start = 5\r\n"
                                   "See {Press here:OK} or {ok}.\r\n"
                                   "\r\n"
                                   ".topic OK = 1991\r\n"
                                   "Back to {Start}.\r\n");
  EXPECT_TRUE(c.Messages.empty());
  auto t = c.Topic(5);
  ASSERT_TRUE(t);
  // "See " takes four characters, so the first link starts at offset 5 with the length 10 of
  // "Press here". With " or " added, "ok" starts at 19 with length 2.
  EXPECT_EQ(TopicText(*t), "See Press" + FF + "here or ok. ");
  ASSERT_EQ(t->CrossRefs.size(), 2u);
  EXPECT_EQ(t->CrossRefs[0].Ref, 1991);
  EXPECT_EQ(t->CrossRefs[0].Offset, 5);
  EXPECT_EQ(t->CrossRefs[0].Length, 10);
  EXPECT_EQ(t->CrossRefs[1].Ref, 1991); // names compare case-insensitively
  EXPECT_EQ(t->CrossRefs[1].Offset, 19);
  EXPECT_EQ(t->CrossRefs[1].Length, 2);
  auto ok = c.Topic(1991);
  ASSERT_TRUE(ok);
  ASSERT_EQ(ok->CrossRefs.size(), 1u);
  EXPECT_EQ(ok->CrossRefs[0].Ref, 5); // backward reference
  // The definition's spelling names the constant.
  EXPECT_NE(c.Unit.find(UnitLine("OK", 1991)), std::string::npos);
}

// An unresolved reference only warns, naming the line of the reference. Its Ref is left at -1, and
// the unit never mentions the name.
TEST(HelpCompiler, UndefinedReferenceWarnsAndLeavesMinusOne) {
  CompiledHelp c = CompileInMemory(".topic A\r\nSee {Nowhere}.\r\n");
  ASSERT_EQ(c.Messages.size(), 1u);
  EXPECT_EQ(c.Messages[0], "Warning: T.HLP(2): Unresolved forward reference \"Nowhere\"");
  EXPECT_EQ(c.Result.Errors, 0);
  EXPECT_EQ(c.Result.Warnings, 1);
  auto t = c.Topic(3);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->CrossRefs.size(), 1u);
  EXPECT_EQ(t->CrossRefs[0].Ref, -1);
  EXPECT_EQ(c.Unit.find("Nowhere"), std::string::npos);
}

struct MessageCase {
  const char *Name;
  std::string Source;
  std::vector<std::string> Messages;
};

TEST(HelpCompiler, MessagesCarryFileAndLine) {
  const std::vector<MessageCase> cases = {
      {"topic expected", ".topc A\r\nText\r\n", {"Error: T.HLP(1): TOPIC expected"}},
      {"expected numeric", "\r\n\r\n.topic A = x1\r\nText\r\n", {"Error: T.HLP(3): Expected numeric"}},
      {"number too large", ".topic A = 65536\r\nText\r\n", {"Error: T.HLP(1): Expected numeric"}},
      {"number missing", ".topic A =\r\nText\r\n", {"Error: T.HLP(1): Expected numeric"}},
      {"empty definition", ".topic A,\r\nText\r\n", {"Error: T.HLP(1): Expected topic definition"}},
      {"no definition", ".topic\r\nText\r\n", {"Error: T.HLP(1): Expected topic definition"}},
      {"name not an identifier", ".topic = 5\r\nText\r\n", {"Error: T.HLP(1): Expected topic definition"}},
      {"redefinition",
       ".topic A\r\nOne\r\n\r\n.topic a\r\nTwo\r\n\r\n.topic B\r\nThree\r\n",
       {"Error: T.HLP(6): Redefinition of a"}},
      {"unterminated",
       ".topic A\r\nLine one\r\nSee {B here\r\n",
       {"Error: T.HLP(3): Unterminated topic reference."}},
      {"line too long",
       ".topic A\r\n" + std::string(4096, 'x') + "\r\n",
       {"Error: T.HLP(2): Topic too large."}},
      {"paragraph full",
       ".topic A\r\n" + std::string(4095, 'x') + "\r\ny\r\n",
       {"Error: T.HLP(3): Topic too large."}},
      {"comment counts as a line", "; note\r\n.topc\r\n", {"Error: T.HLP(2): TOPIC expected"}},
      {"LF line ends", ".topic A\nLine\n{x\n", {"Error: T.HLP(3): Unterminated topic reference."}},
  };
  for (const MessageCase &c : cases) {
    CompiledHelp r = CompileInMemory(c.Source);
    EXPECT_EQ(r.Messages, c.Messages) << c.Name;
    // Every case here yields errors only, so the error count equals the number of messages.
    EXPECT_EQ(r.Result.Errors, int(c.Messages.size())) << c.Name;
  }
}

TEST(HelpCompiler, ErrorsLeaveTheRestCompiled) {
  // After "Expected numeric" the definition is still made, with the next
  // counter number; a dropped header leaves its text in an unnamed topic,
  // and the numbers it gave before the error stay taken.
  CompiledHelp c = CompileInMemory(".topic A = x\r\nalpha\r\n.topic B,\r\nbeta\r\n.topic C\r\ngamma\r\n");
  // A still takes the counter's next number, 3. B's dropped header used up 4, so C gets 5, and B's
  // text still makes a third topic.
  EXPECT_NE(c.Unit.find(UnitLine("A", 3)), std::string::npos);
  EXPECT_EQ(c.Unit.find("hcB"), std::string::npos);
  EXPECT_NE(c.Unit.find(UnitLine("C", 5)), std::string::npos);
  EXPECT_EQ(c.Result.Topics, 3);
  auto t = c.Topic(5);
  ASSERT_TRUE(t);
  EXPECT_EQ(TopicText(*t), "gamma ");
}

TEST(HelpCompiler, TooLargeLineIsLeftOutWithItsReferences) {
  std::string big = "{Ref}" + std::string(4100, 'x');
  CompiledHelp c =
      CompileInMemory(".topic A\r\nkept\r\n" + big + "\r\nalso kept {Other}\r\n.topic Other\r\n.\r\n");
  auto t = c.Topic(3);
  ASSERT_TRUE(t);
  // The long line is dropped together with its {Ref}. In the next line, "kept " and "also kept "
  // take 15 characters, so the link to Other (context 4) starts at 16.
  EXPECT_EQ(TopicText(*t), "kept also kept Other ");
  ASSERT_EQ(t->CrossRefs.size(), 1u);
  EXPECT_EQ(t->CrossRefs[0].Offset, 16);
  EXPECT_EQ(t->CrossRefs[0].Ref, 4);
}

TEST(HelpCompiler, ParagraphsWrapAndPreformatted) {
  CompiledHelp c = CompileInMemory(".topic A\r\n"
                                   "First line\r\n"
                                   "continues.\r\n"
                                   "  code line\r\n"
                                   "  {more:B}\r\n"
                                   "\r\n"
                                   "\r\n"
                                   "After two empty lines.\r\n"
                                   ".topic B\r\nb\r\n");
  EXPECT_TRUE(c.Messages.empty());
  auto t = c.Topic(3);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Paragraphs.size(), 3u);
  EXPECT_TRUE(t->Paragraphs[0].Wrap);
  // Consecutive plain lines join into one wrapped paragraph with a space between them. Lines that
  // start with a space form a preformatted paragraph, each ending in \r. Empty lines become \r at
  // the start of the following wrapped paragraph.
  EXPECT_EQ(t->Paragraphs[0].Text, "First line continues. ");
  EXPECT_FALSE(t->Paragraphs[1].Wrap);
  EXPECT_EQ(t->Paragraphs[1].Text, "  code line\r  more\r");
  EXPECT_TRUE(t->Paragraphs[2].Wrap);
  EXPECT_EQ(t->Paragraphs[2].Text, "\r\rAfter two empty lines. ");
  // Offsets count from the topic's first character, 1-based.
  ASSERT_EQ(t->CrossRefs.size(), 1u);
  // The first paragraph has 22 characters and "  code line\r" has 12, so "more" begins at the
  // third character of the next line, offset 37.
  EXPECT_EQ(t->CrossRefs[0].Offset, 22 + 12 + 3);
  EXPECT_EQ(t->CrossRefs[0].Length, 4);
  EXPECT_EQ(t->CrossRefs[0].Ref, 4);
}

TEST(HelpCompiler, BraceEscapesAndColons) {
  CompiledHelp c = CompileInMemory(".topic A\r\n{{x} {a b:B}: {{{y}\r\n.topic B\r\n.\r\n");
  auto t = c.Topic(3);
  ASSERT_TRUE(t);
  // "{{" is one brace; scanning goes on two characters after it, so the
  // third brace of "{{{" stays text as well.
  EXPECT_EQ(TopicText(*t), "{x} a" + FF + "b: {{y} ");
  ASSERT_EQ(t->CrossRefs.size(), 1u);
  // "{x} " takes four characters, so the link "a b" (written with FF) starts at 5 and is 3 long.
  EXPECT_EQ(t->CrossRefs[0].Offset, 5);
  EXPECT_EQ(t->CrossRefs[0].Length, 3);
}

TEST(HelpCompiler, EndOfSourceWritesNoExtraTopic) {
  for (const std::string &src :
       {std::string(".topic A\r\ntext\r\n"), std::string(".topic A\r\ntext\r\n\r\n\r\n"),
        std::string(".topic A\r\ntext"), std::string("\r\n\r\n.topic A\r\ntext\r\n;x\r\n")}) {
    // Trailing blank lines, a last line without a line end and a trailing comment must each still
    // give exactly one topic.
    CompiledHelp c = CompileInMemory(src);
    EXPECT_EQ(c.Result.Topics, 1) << src;
    EXPECT_TRUE(c.Messages.empty()) << src;
  }
  CompiledHelp empty = CompileInMemory("");
  EXPECT_EQ(empty.Result.Topics, 0);
  // An empty source still gives the full unit frame, with no constants.
  EXPECT_EQ(empty.Unit, "unit T;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n\r\nimplementation\r\n\r\nend.\r\n");
}

TEST(HelpCompiler, TextBeforeTheFirstHeaderIsAnUnnamedTopic) {
  CompiledHelp c = CompileInMemory("Loose text\r\n.topic A\r\na\r\n");
  EXPECT_EQ(c.Result.Topics, 2);
  TMemoryStream s(c.HelpBytes);
  THelpFile f(s);
  // The unnamed topic is the first one, at offset 12. The index holds one entry, A's, since the
  // unnamed topic has no context.
  auto first = f.GetTopicAt(12);
  ASSERT_TRUE(first);
  EXPECT_EQ(TopicText(*first), "Loose text ");
  EXPECT_EQ(f.Index().Used, 1);
}

TEST(HelpCompiler, HostileLinesEndTheLoop) {
  // A literal end-of-file character line, control characters and lines far
  // longer than a paragraph: compilation ends and nothing is lost silently.
  std::string src = ".topic A\r\n\x1A\r\n\x1A\r\nstill here\r\n" + std::string(200000, '{') + "\r\n" +
                    std::string(100000, '{') + " " + std::string(100000, 'x') + "\r\n.\b TOPIC B\r\nb\r\n";
  CompiledHelp c = CompileInMemory(src);
  EXPECT_GE(c.Result.Errors, 1);
  // B's header is still recognised after the damage, and B gets 4 after A's 3.
  auto b = c.Topic(4);
  ASSERT_TRUE(b);
  EXPECT_EQ(TopicText(*b), "b ");
  // Thousands of empty lines at a paragraph's start fill it up once (one
  // message), and then the text line does not fit either.
  CompiledHelp blank = CompileInMemory(".topic A\r\n" + std::string(10000, '\n') + "x\r\n");
  EXPECT_EQ(blank.Messages, (std::vector<std::string>{"Error: T.HLP(4097): Topic too large.",
                                                      "Error: T.HLP(10002): Topic too large."}));
}

} // namespace

namespace {

// 65536 topics are asked for and the index stops at 65530, so six topics are left out, each with
// its own message, and the index is both full and exactly that size.
TEST(HelpCompiler, IndexFullGivesAMessagePerTopicLeftOut) {
  // The index capacity must stay a 16-bit multiple of ten: 65530 contexts.
  std::string src;
  for (int i = 0; i < 65536; ++i)
    src += ".topic T" + std::to_string(i) + "\r\nx\r\n";
  CompiledHelp c = CompileInMemory(src);
  ASSERT_EQ(c.Messages.size(), 6u);
  for (const std::string &m : c.Messages)
    EXPECT_NE(m.find("): Too many topics."), std::string::npos) << m;
  TMemoryStream s(c.HelpBytes);
  THelpFile f(s);
  ASSERT_TRUE(f.Valid());
  EXPECT_EQ(f.Index().Used, 65530);
  EXPECT_EQ(f.Index().Size, 65530);
}

} // namespace
