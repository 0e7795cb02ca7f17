// What toml_readers refuses outside the loaders: toml++ used by a rule.
#include <toml++/toml.h>

int chapters(std::string_view text)
{
    const toml::table table = toml::parse(text);  // break: toml_readers
    return table.size();                          // break: toml_readers
}
