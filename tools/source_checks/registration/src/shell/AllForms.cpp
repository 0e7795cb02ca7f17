// Where registration lets a key be made: the one registration of every window.
class FormRegistrationKey {
public:
    FormRegistrationKey();
};

void registerAll(void (*give)(const FormRegistrationKey&))
{
    give(FormRegistrationKey());
}
