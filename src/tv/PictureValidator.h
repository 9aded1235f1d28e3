#pragma once
// TPXPictureValidator: input that follows a picture. The picture grammar:
//   #  a digit            ?  a letter          &  a letter, made upper case
//   !  any character, made upper case          @  any character
//   ;  the next character is a literal
//   *  repetition: *3# is three digits, * alone any number (also none)
//   {} a group            [] an optional part
//   ,  separates alternatives (in a group, an optional part, or the whole)
//   every other character is a literal; it matches in any letter case and
//   is shown as the picture writes it.
// With auto-fill (voFill) literals that must come next are added while the
// user types: "(###) ###-####" turns "5551" into "(555) 1".
#include <memory>
#include <string>
#include <vector>

#include "tv/Validator.h"

enum TPicResult { prComplete, prIncomplete, prEmpty, prError, prSyntax, prAmbiguous, prIncompNoFill };

class TPXPictureValidator : public TValidator {
public:
  TPXPictureValidator(const std::string &pic, bool autoFill);
  ~TPXPictureValidator() override;

  std::string Pic;

  void Error() override;
  // Not an error so far (the text may be completed or changed in case).
  bool IsValidInput(std::string &s, bool suppressFill) override;
  // The whole picture is matched, or the text is empty.
  bool IsValid(const std::string &s) override;
  // Matches input against the picture, changing letter case, literals and
  // (with autoFill) adding the literals that must follow.
  virtual TPicResult Picture(std::string &input, bool autoFill);
  // True when the picture is well formed.
  bool SyntaxCheck() const;

  struct Program;

private:
  std::unique_ptr<Program> Compiled;
};
