// What registration refuses: a registration key made outside the one registration of every window.
class FormRegistrationKey {
public:
    FormRegistrationKey();
};

struct OwnKey : FormRegistrationKey {};  // break: registration

void registerMore(void (*give)(const FormRegistrationKey&))
{
    give(FormRegistrationKey());  // break: registration
    give(OwnKey());
}
