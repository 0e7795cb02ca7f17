// What toml_readers allows: a loader of src/content reads toml++.
#include <toml++/toml.h>

int chapters(std::string_view text)
{
    const toml::table table = toml::parse(text);
    return table.size();
}
