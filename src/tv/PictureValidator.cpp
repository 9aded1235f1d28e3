#include "tv/PictureValidator.h"

#include <cstdint>

// The picture is parsed into a small tree, then compiled into a graph of
// states: a state either takes one character (of a class, or a literal),
// branches to its successors in order of preference, or accepts. Matching
// follows every alternative at once, keeping the set of states the input
// so far can be in, so even a 255-character input against a picture full
// of repetitions is checked in time proportional to input length times
// picture size, never by backtracking. A typed character is shown as the
// most preferred state that takes it shows it; a literal is filled in only
// when every live alternative expects that same literal next.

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

enum Outcome : uint8_t { oComplete, oIncomplete, oError };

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

  // The states a run can be in, in order of preference, and whether the
  // picture can end there.
  struct StateSet {
    std::vector<int> Takes;
    bool Accepts = false;
  };

  // Adds the closure of state s to set (skipping states already in it).
  void AddClosure(StateSet &set, int s, std::vector<unsigned> &mark, unsigned gen) const {
    const Closure &c = Closures[size_t(s)];
    set.Accepts = set.Accepts || c.Accepts;
    for (int t : c.Takes)
      if (mark[size_t(t)] != gen) {
        mark[size_t(t)] = gen;
        set.Takes.push_back(t);
      }
  }

  // The one literal every state of the set expects next (any letter
  // case), or 0 when they differ, one expects something else, or the
  // picture may end here: only then is a fill certain.
  char OnlyLiteral(const StateSet &set) const {
    if (set.Accepts || set.Takes.empty()) return 0;
    char lit = 0;
    for (int t : set.Takes) {
      const State &st = States[size_t(t)];
      if (!st.IsLiteral) return 0;
      if (lit == 0)
        lit = st.Ch;
      else if (Upper(lit) != Upper(st.Ch))
        return 0;
    }
    return lit;
  }

  // Runs the input through the graph, all alternatives at once.
  uint8_t Match(std::string &input, bool fill) const {
    std::vector<unsigned> mark(States.size(), 0);
    unsigned gen = 1;
    StateSet cur;
    AddClosure(cur, Start, mark, gen);
    std::string out;
    auto step = [&](char c, bool literalFill) {
      StateSet next;
      ++gen;
      char shown = 0;
      for (int t : cur.Takes) {
        const State &st = States[size_t(t)];
        if (literalFill ? !st.IsLiteral : !Takes(st, c)) continue;
        if (shown == 0) shown = literalFill ? st.Ch : Shown(st, c);
        AddClosure(next, st.Next[0], mark, gen);
      }
      if (shown != 0) out += shown;
      cur = std::move(next);
    };
    // Each fill moves a state forward without input; a picture has fewer
    // literals in a row than states, which bounds a run of fills.
    auto fillLiterals = [&] {
      for (size_t n = 0; n <= States.size(); ++n) {
        char lit = OnlyLiteral(cur);
        if (lit == 0) return;
        step(lit, true);
      }
    };
    for (char c : input) {
      bool takes = false;
      for (int t : cur.Takes)
        if (Takes(States[size_t(t)], c)) {
          takes = true;
          break;
        }
      if (!takes && fill) {
        fillLiterals();
        for (int t : cur.Takes)
          if (Takes(States[size_t(t)], c)) {
            takes = true;
            break;
          }
      }
      if (!takes) return oError;
      step(c, false);
    }
    if (fill) fillLiterals();
    input = out;
    return cur.Accepts ? oComplete : oIncomplete;
  }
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
  std::string s = input;
  uint8_t r = Compiled->Match(s, autoFill);
  if (r == oError) return prError;
  input = s;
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
