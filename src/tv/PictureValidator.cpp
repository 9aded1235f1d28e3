#include "tv/PictureValidator.h"

#include <cstdint>

// The picture is parsed into a small tree, then compiled into a graph of
// states: a state either takes one character (of a class, or a literal),
// branches to its successors in order of preference, or accepts. Matching
// walks the graph with the input position, remembering the best outcome of
// every (state, position) pair, so even a 255-character input against a
// picture full of repetitions is checked in time proportional to their
// product, and the first alternative that completes the picture decides
// how the text is changed.

namespace {

struct Node {
  enum Kind { Class, Literal, Group, Optional, Repeat } K = Literal;
  char Ch = 0;
  int Count = 0; // Repeat: -1 for any number
  std::vector<std::vector<Node>> Alts;
  std::vector<Node> Sub; // Repeat: one node
};

class Parser {
public:
  explicit Parser(const std::string &pic) : P(pic) {}
  bool Parse(std::vector<std::vector<Node>> &alts) {
    if (!ParseAlts(0, alts)) return false;
    return I == P.size();
  }

private:
  const std::string &P;
  size_t I = 0;

  bool ParseAlts(char close, std::vector<std::vector<Node>> &alts) {
    alts.emplace_back();
    while (I < P.size()) {
      char c = P[I];
      if (c == close) return true;
      if (c == '}' || c == ']') return false; // closes nothing open
      if (c == ',') {
        ++I;
        alts.emplace_back();
        continue;
      }
      Node n;
      if (!ParseItem(n)) return false;
      alts.back().push_back(std::move(n));
    }
    return close == 0;
  }

  bool ParseItem(Node &n) {
    if (I >= P.size()) return false;
    char c = P[I++];
    switch (c) {
    case '#':
    case '?':
    case '&':
    case '!':
    case '@':
      n.K = Node::Class;
      n.Ch = c;
      return true;
    case ';':
      if (I >= P.size()) return false;
      n.K = Node::Literal;
      n.Ch = P[I++];
      return true;
    case '*': {
      n.K = Node::Repeat;
      n.Count = -1;
      if (I < P.size() && P[I] >= '0' && P[I] <= '9') {
        int count = 0;
        while (I < P.size() && P[I] >= '0' && P[I] <= '9') {
          count = count * 10 + (P[I++] - '0');
          if (count > 255) return false;
        }
        n.Count = count;
      }
      if (I >= P.size() || P[I] == ',' || P[I] == '}' || P[I] == ']') return false;
      Node sub;
      if (!ParseItem(sub)) return false;
      n.Sub.push_back(std::move(sub));
      return true;
    }
    case '{':
    case '[': {
      n.K = c == '{' ? Node::Group : Node::Optional;
      char close = c == '{' ? '}' : ']';
      if (!ParseAlts(close, n.Alts)) return false;
      if (I >= P.size() || P[I] != close) return false;
      ++I;
      return true;
    }
    default:
      n.K = Node::Literal;
      n.Ch = c;
      return true;
    }
  }
};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

enum Outcome : uint8_t { oComplete = 0, oIncomplete = 1, oError = 2, oUnknown = 3, oBusy = 4 };

} // namespace

struct TPXPictureValidator::Program {
  enum Kind : uint8_t { Take, Branch, Accept };
  struct State {
    Kind K;
    bool IsLiteral = false;
    char Ch = 0; // class character or the literal
    std::vector<int> Next;
  };
  std::vector<State> States;
  int Start = -1;
  bool TooBig = false;
  // Per state: the taking states reachable without input, in order of
  // preference, and whether the picture can end there.
  struct Closure {
    std::vector<int> Takes;
    bool Accepts = false;
  };
  std::vector<Closure> Closures;

  static constexpr size_t MaxStates = 4096;

  int Add(State s) {
    if (States.size() >= MaxStates) {
      TooBig = true;
      return AcceptState;
    }
    States.push_back(std::move(s));
    return int(States.size()) - 1;
  }
  static constexpr int AcceptState = 0;

  int CompileSeq(const std::vector<Node> &seq, int next) {
    for (size_t i = seq.size(); i-- > 0;)
      next = CompileNode(seq[i], next);
    return next;
  }
  int CompileAlts(const std::vector<std::vector<Node>> &alts, int next) {
    if (alts.size() == 1) return CompileSeq(alts[0], next);
    State b{Branch, false, 0, {}};
    for (const auto &a : alts)
      b.Next.push_back(CompileSeq(a, next));
    return Add(std::move(b));
  }
  int CompileNode(const Node &n, int next) {
    switch (n.K) {
    case Node::Class:
      return Add({Take, false, n.Ch, {next}});
    case Node::Literal:
      return Add({Take, true, n.Ch, {next}});
    case Node::Group:
      return CompileAlts(n.Alts, next);
    case Node::Optional: {
      int body = CompileAlts(n.Alts, next);
      return Add({Branch, false, 0, {body, next}});
    }
    case Node::Repeat:
      if (n.Count >= 0) {
        for (int i = 0; i < n.Count && !TooBig; ++i)
          next = CompileNode(n.Sub[0], next);
        return next;
      } else {
        int loop = Add({Branch, false, 0, {}});
        int body = CompileNode(n.Sub[0], loop);
        if (!TooBig) States[size_t(loop)].Next = {body, next};
        return loop;
      }
    }
    return next;
  }

  void BuildClosures() {
    Closures.assign(States.size(), {});
    std::vector<int> mark(States.size(), -1);
    for (size_t s = 0; s < States.size(); ++s) {
      Closure &c = Closures[s];
      std::vector<int> stack{int(s)};
      // Depth first in order of preference: push successors reversed.
      while (!stack.empty()) {
        int t = stack.back();
        stack.pop_back();
        if (mark[size_t(t)] == int(s)) continue;
        mark[size_t(t)] = int(s);
        const State &st = States[size_t(t)];
        if (st.K == Take)
          c.Takes.push_back(t);
        else if (st.K == Accept)
          c.Accepts = true;
        else
          for (size_t i = st.Next.size(); i-- > 0;)
            stack.push_back(st.Next[i]);
      }
    }
  }

  static bool Takes(const State &s, char c) {
    if (s.IsLiteral) return Upper(c) == Upper(s.Ch);
    switch (s.Ch) {
    case '#':
      return IsDigit(c);
    case '?':
    case '&':
      return IsLetter(c);
    default:
      return true; // ! and @
    }
  }
  static char Shown(const State &s, char c) {
    if (s.IsLiteral) return s.Ch;
    return (s.Ch == '&' || s.Ch == '!') ? Upper(c) : c;
  }

  // One matching run.
  struct Run {
    const Program &Prog;
    const std::string &In;
    bool Fill;
    size_t Width;
    std::vector<uint8_t> Memo;
    // The step chosen at (state, position): the taking state, and whether
    // it was filled in rather than typed; -1 for none.
    std::vector<int> Choice;
    std::vector<uint8_t> Filled;

    Run(const Program &p, const std::string &in, bool fill)
        : Prog(p), In(in), Fill(fill), Width(in.size() + 1), Memo(p.States.size() * Width, oUnknown),
          Choice(p.States.size() * Width, -1), Filled(p.States.size() * Width, 0) {}

    // The literal that alone can come next from state s, or -1.
    int OnlyLiteral(int s) const {
      const Closure &c = Prog.Closures[size_t(s)];
      if (c.Takes.size() != 1 || c.Accepts) return -1;
      return Prog.States[size_t(c.Takes[0])].IsLiteral ? c.Takes[0] : -1;
    }

    uint8_t Eval(int s, size_t pos) {
      size_t key = size_t(s) * Width + pos;
      uint8_t &memo = Memo[key];
      if (memo == oBusy) return oError; // a fill that goes round in a loop
      if (memo != oUnknown) return memo;
      memo = oBusy;
      const Closure &c = Prog.Closures[size_t(s)];
      uint8_t best = oError;
      int choice = -1;
      bool filled = false;
      if (pos == In.size()) {
        int lit = Fill ? OnlyLiteral(s) : -1;
        if (c.Accepts) {
          best = oComplete;
        } else if (lit >= 0) {
          uint8_t r = Eval(Prog.States[size_t(lit)].Next[0], pos);
          best = r == oError ? oIncomplete : r;
          if (r != oError) {
            choice = lit;
            filled = true;
          }
        } else if (!c.Takes.empty()) {
          best = oIncomplete;
        }
      } else {
        for (int t : c.Takes) {
          const State &st = Prog.States[size_t(t)];
          if (!Takes(st, In[pos])) continue;
          uint8_t r = Eval(st.Next[0], pos + 1);
          if (r < best) {
            best = r;
            choice = t;
          }
          if (best == oComplete) break;
        }
        if (best == oError && Fill) {
          int lit = OnlyLiteral(s);
          if (lit >= 0) {
            uint8_t r = Eval(Prog.States[size_t(lit)].Next[0], pos);
            if (r != oError) {
              best = r;
              choice = lit;
              filled = true;
            }
          }
        }
      }
      Memo[key] = best;
      Choice[key] = choice;
      Filled[key] = filled;
      return best;
    }

    std::string Output() const {
      std::string out;
      int s = Prog.Start;
      size_t pos = 0;
      for (;;) {
        size_t key = size_t(s) * Width + pos;
        int t = Choice[key];
        if (t < 0) break;
        const State &st = Prog.States[size_t(t)];
        if (Filled[key]) {
          out += st.Ch;
        } else {
          out += Shown(st, In[pos]);
          ++pos;
        }
        s = st.Next[0];
      }
      return out;
    }
  };
};

TPXPictureValidator::TPXPictureValidator(const std::string &pic, bool autoFill) : Pic(pic) {
  if (autoFill) Options |= voFill;
  std::vector<std::vector<Node>> alts;
  Parser parser(Pic);
  if (!parser.Parse(alts)) {
    Status = vsSyntax;
    return;
  }
  auto prog = std::make_unique<Program>();
  prog->States.push_back({Program::Accept, false, 0, {}});
  prog->Start = prog->CompileAlts(alts, Program::AcceptState);
  if (prog->TooBig) {
    Status = vsSyntax;
    return;
  }
  prog->BuildClosures();
  Compiled = std::move(prog);
}

TPXPictureValidator::~TPXPictureValidator() = default;

bool TPXPictureValidator::SyntaxCheck() const { return Compiled != nullptr; }

void TPXPictureValidator::Error() { ReportError("Input does not conform to picture:\r %s", {Pic}); }

TPicResult TPXPictureValidator::Picture(std::string &input, bool autoFill) {
  if (!Compiled) return prSyntax;
  if (input.empty()) return prEmpty;
  Program::Run run(*Compiled, input, autoFill);
  uint8_t r = run.Eval(Compiled->Start, 0);
  if (r == oError) return prError;
  input = run.Output();
  return r == oComplete ? prComplete : prIncomplete;
}

bool TPXPictureValidator::IsValidInput(std::string &s, bool suppressFill) {
  if (Pic.empty()) return true;
  return Picture(s, (Options & voFill) && !suppressFill) != prError;
}

bool TPXPictureValidator::IsValid(const std::string &s) {
  if (Pic.empty()) return true;
  std::string copy = s;
  TPicResult r = Picture(copy, false);
  return r == prComplete || r == prEmpty;
}
