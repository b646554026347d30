#pragma once
#include "platform/ScopedStatic.h"

#include <memory>
#include <string>

// A catalogue's file as text; throws CatalogueError naming the file when it cannot be read.
std::string ReadCatalogueFile(const std::string& path);

// What every catalogue shares: one published instance, read-only once start-up has published it, loaded
// from a file through the catalogue's own FromJsonText(text, source), and copied for publication so that
// nothing at run time touches the loaded asset. Derive as `class MobsDatabase : public Catalogue<MobsDatabase>`.
template <class T> class Catalogue {
public:
    // The published catalogue, or null before start-up published it.
    static const std::shared_ptr<T>& Instance() { return Published(); }
    // Publishes the catalogue (null withdraws it); T may add an OnPublish() step.
    static void SetInstance(std::shared_ptr<T> database)
    {
        Published() = std::move(database);
        if (Published()) Published()->OnPublish();
    }
    // Throws CatalogueError naming the file and the entry when the data is unusable.
    static std::shared_ptr<T> LoadFromFile(const std::string& path)
    {
        return T::FromJsonText(ReadCatalogueFile(path), path);
    }
    std::shared_ptr<T> Copy() const { return std::make_shared<T>(static_cast<const T&>(*this)); }

protected:
    void OnPublish() const {}

private:
    static std::shared_ptr<T>& Published()
    {
        static RunScoped<std::shared_ptr<T>> instance;
        return instance;
    }
};
